#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/list.h"
#include "engine/base/service.h"
#include "engine/resources/sprite.h"

namespace sb {

enum class ResourceKind { Picture, Template, Text, Sound, Music, Font };

/// The scene data of one template.
struct TemplateSource {
    std::string text;
    std::string name;  ///< Its own name, whichever it was asked for by: the base of relative references.
    std::string file;  ///< Its path under `assets/`, for messages.
};

/// Everything that the bake made, by name. A name with "..", a leading "/" or a backslash is never found.
class Resources : public Service<Resources> {
public:
    /// Starts empty, for tests.
    Resources();
    /// Every `*.tsv` in a root is an index, and a later root overrides an earlier one. Finding no index
    /// at all is an `Error`.
    explicit Resources(const List<std::string>& roots);
    ~Resources();

    bool has(ResourceKind kind, std::string_view name) const;
    /// Sorted, second names included.
    List<std::string> names(ResourceKind kind) const;

    /// Null when there is none. All names of one file give the same sprite.
    SpriteRef sprite(std::string_view name);
    std::optional<std::string> text(std::string_view name) const;
    std::optional<TemplateSource> templateSource(std::string_view name) const;
    /// Where a sound, a piece of music or a font lies on disk.
    std::optional<std::string> file(ResourceKind kind, std::string_view name) const;

    void addTemplate(const std::string& name, std::string text);
    /// Gives a resource a second name, as a line of an index would.
    void addName(ResourceKind kind, const std::string& name, std::string_view existing);
    void addText(const std::string& name, std::string text);
    void addSprite(const std::string& name, SpriteRef sprite);
    /// Adds and returns a plain white picture of that size.
    SpriteRef addSprite(const std::string& name, Vec2 size, Vec2 origin = {});
    void addFile(ResourceKind kind, const std::string& name, std::string path);

    /// Lets go of the pictures that nothing else refers to.
    void freeUnused();

private:
    struct Catalogue;
    std::unique_ptr<Catalogue> catalogue_;
};

inline Resources& resources() {
    return Resources::current();
}

}  // namespace sb
