#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/service.h"
#include "engine/scene/field.h"
#include "engine/scene/object.h"

namespace sb {

/// Makes objects from scene data. A template is read once; after that an instance is a deep copy.
/// A fault in the data is an `Error` with the file and the line.
class Templates : public Service<Templates> {
public:
    bool has(const std::string& name) const;

    /// Brings a copy to life under the parent, or at the top of the scene without one. It is named after
    /// the last step of `name` unless the template says otherwise. Empty when there is no such template.
    Handle<Object> instantiate(const std::string& name, Handle<Object> parent);
    /// A dormant copy, for a caller who has more to set before any hook runs. Null when there is none.
    std::unique_ptr<Object> build(const std::string& name);

    /// Whether the template is only for others to use, and need not make sense alone.
    bool isPartial(const std::string& name) const;

    /// Forgets what has been read, and with it the pictures that no live object shows.
    void freeUnused();

private:
    std::map<std::string, std::unique_ptr<Object>> prototypes_;
};

inline Templates& templates() {
    return Templates::current();
}

/// A field that names a template.
struct TemplateName {
    std::string name;
};

void readField(const FieldSource& source, TemplateName& value);

}  // namespace sb
