#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/data/data.h"
#include "engine/scene/object.h"
#include "playtest/run/setup.h"

namespace sb {

class baseGuizi;

/// Collects what is wrong with the content, each thing once.
class Findings {
public:
    void add(const std::string& where, const std::string& problem);
    /// Makes a finding of an `Error`, so that one fault does not hide the next.
    void attempt(const std::string& where, const std::function<void()>& work);
    /// Adds what the component's own `check` finds.
    void ask(const Component& component, const std::string& where);
    int count() const { return static_cast<int>(lines_.size()); }

private:
    std::set<std::string> lines_;
};

/// A template that could be built: its fields are filled, and no hook has run.
struct BuiltTemplate {
    std::string name;
    std::string file;
    std::unique_ptr<Object> top;
    /// Where each object is first named, by its path; the line of a record with no value of its own.
    std::map<std::string, Data> places;

    /// The level whose folder it lies in, or 0.
    int level() const;
    /// The file and the object's path in it, for a finding.
    std::string placeOf(const Object& object) const;
};

/// Where the bake found each text of a table, as it writes that down beside the table. A table that comes
/// without it, as one that a test lays over the game's, has no places.
class TextPlaces {
public:
    /// "file:line" of a cell of the row with that id in that language ("en", "zh", "ja"), or "".
    std::string of(const std::string& table, const std::string& id, const std::string& language,
                   int cell = 0) const;
    /// The language of a row, by its "国家".
    static std::string languageOf(const std::string& country);

private:
    /// By table, then by "id\tlanguage": the file, then the line of each cell.
    mutable std::map<std::string, std::map<std::string, List<std::string>>> tables_;
};

struct Content {
    const Setup& setup;
    std::vector<BuiltTemplate> templates;
    List<std::string> unbuilt;  ///< Those that could not be built at all, each found as a fault.
    TextPlaces textPlaces;

    /// The level whose folder a template lies in, or 0.
    static int levelOf(const std::string& templateName);
};

/// The view that an operation belongs to: its own `sceneInGame`, or the N of the panel "sN_..." or
/// "sceneN" that it lies in. 0 when neither tells.
int sceneOf(const baseGuizi& operation, const BuiltTemplate& built);

/// Adds a rule to the check, from any file: `const AddRule added(checkIcons);`
struct AddRule {
    using Rule = void (*)(const Content&, Findings&);
    explicit AddRule(Rule rule);
};

/// Builds every template that is not partial, applies every rule and reports all that is wrong.
bool checkContent(const Setup& setup);

}  // namespace sb
