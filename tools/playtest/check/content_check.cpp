/*
 * Builds the game's templates and runs a list of rules over them, collecting every fault as a line
 * of text. Rules register themselves through `AddRule` while the program starts; `checkContent`
 * then builds all templates into a `Content`, passes that to each rule and counts the `Findings`.
 * Building has to come first, as the rules read only what it left in `Content`. Errors are caught
 * around each template and each rule, so the check carries on past them.
 */
#include "playtest/check/content_check.h"

#include <map>

#include "engine/base/strings.h"
#include "engine/resources/resource_file.h"
#include "engine/resources/resources.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "playtest/run/supervisor.h"

namespace sb {
namespace {

// A static inside a function is made on first use, so rules from other files can register during
// start-up in whatever order those files are initialised.
List<AddRule::Rule>& rules() {
    static List<AddRule::Rule> all;
    return all;
}

/// Where each object of the tree is first named, by its path.
void notePlaces(const Blueprint& blueprint, const std::string& path, std::map<std::string, Data>& places) {
    // `emplace` keeps the first entry, so of two siblings with the same name the earlier one gives
    // the place.
    places.emplace(path, blueprint.writtenAt);
    for (const Blueprint& child : blueprint.children) notePlaces(child, path + "/" + child.name, places);
}

/// Builds it as far as it goes, with a finding for each fault on the way. One that cannot be built at all
/// is kept in `unbuilt`, so that no rule blames its level for what it would have held.
void buildTemplate(const std::string& name, Content& content, Findings& findings) {
    const std::optional<TemplateSource> source = resources().templateSource(name);
    if (!source) fail("cannot read the template \"{}\"", name);
    // A template listed under several names is built once, under the name that its source gives.
    // Partial ones are skipped, as they are not meant to stand alone.
    if (source->name != name || templates().isPartial(name)) return;
    BuiltTemplate built{name, source->file};
    std::vector<std::string> faults;
    try {
        Blueprint blueprint = expandTemplate(name, &faults);
        // "levels/02/scene1" gives "scene1". Without a slash, `npos + 1` wraps to 0 and the whole
        // name is taken.
        if (blueprint.name.empty()) blueprint.name = name.substr(name.rfind('/') + 1);
        built.top = buildObjects(blueprint, &faults);
        notePlaces(blueprint, blueprint.name, built.places);
    } catch (const Error& error) {
        // Faults gathered before the error stay in the list, and the error joins them as the last.
        faults.push_back(error.what());
    }
    for (const std::string& fault : faults) findings.add("", fault);
    if (built.top) {
        content.templates.push_back(std::move(built));
    } else {
        content.unbuilt.push_back(name);
    }
}

void buildTemplates(Content& content, Findings& findings) {
    for (const std::string& name : resources().names(ResourceKind::Template))
        findings.attempt("", [&] { buildTemplate(name, content, findings); });
}

void askComponents(const Content& content, Findings& findings) {
    for (const BuiltTemplate& built : content.templates) {
        for (const Component& component : built.top->getAllBelow<Component>()) {
            findings.ask(component, built.placeOf(component.object()) + ": " + component.type().name());
        }
    }
}

const AddRule added(askComponents);

}  // namespace

void Findings::add(const std::string& where, const std::string& problem) {
    const std::string line = where.empty() ? problem : where + ": " + problem;
    // A line already known is neither printed nor counted again.
    if (lines_.insert(line).second) fmt::print(stderr, "{}\n", line);
}

void Findings::attempt(const std::string& where, const std::function<void()>& work) {
    try {
        work();
    } catch (const Error& error) {
        add(where, error.what());
    }
}

void Findings::ask(const Component& component, const std::string& where) {
    ContentReport report;
    // Problems that `check` reported before it threw are still in `report` and are added below.
    attempt(where, [&] { component.check(report); });
    for (const std::string& problem : report.problems) add(where, problem);
}

int BuiltTemplate::level() const {
    return Content::levelOf(name);
}

std::string BuiltTemplate::placeOf(const Object& object) const {
    // An object that a used template makes is told by the line that uses it.
    for (const Object* named = &object; named; named = named->parent() ? &*named->parent() : nullptr) {
        // Climbs from the object to the nearest ancestor, itself included, that this file names.
        // The line is that ancestor's, but the path remains that of the object asked about.
        const auto place = places.find(named->path());
        if (place != places.end() && place->second.file && *place->second.file == file)
            return fmt::format("{}:{}: {}", file, place->second.line, object.path());
    }
    return file + ": " + object.path();
}

std::string TextPlaces::of(const std::string& table, const std::string& id, const std::string& language,
                           int cell) const {
    // The table's entry is made on the first request even when it stays empty, so the file is read
    // at most once.
    const auto [known, isNew] = tables_.try_emplace(table);
    const std::optional<std::string> json =
        isNew ? resources().file(ResourceKind::Text, table) : std::nullopt;
    if (json) {
        const std::string file = json->substr(0, json->rfind('.')) + ".places";
        for (const std::string& line : split(readResourceFile(file).value_or(""), '\n')) {
            const List<std::string> fields = split(line, '\t');
            // Skips the empty piece after the last line break.
            if (fields.size() < 3) continue;
            // Stored as the file followed by the lines of the cells, so cell 0 is at index 1.
            known->second[fields[0] + "\t" + fields[1]] = List<std::string>(fields.begin() + 2, fields.end());
        }
    }
    const auto found = known->second.find(id + "\t" + language);
    if (found == known->second.end() || !found->second.hasIndex(cell + 1)) return "";
    return found->second[0] + ":" + found->second[cell + 1];
}

std::string TextPlaces::languageOf(const std::string& country) {
    return country == "中国" ? "zh" : country == "日本" ? "ja" : "en";
}

int Content::levelOf(const std::string& templateName) {
    // The slash in the prefix guarantees that the split has a second part.
    return templateName.starts_with("levels/") ? parseInt(split(templateName, '/')[1]).value_or(0) : 0;
}

AddRule::AddRule(Rule rule) {
    rules().push_back(rule);
}

bool checkContent(const Setup& setup) {
    const Shared<int> problems;
    const bool completed = supervise("the content check", setup, [&](Session& session) {
        Findings findings;
        Content content{setup};
        buildTemplates(content, findings);
        for (const AddRule::Rule rule : rules()) findings.attempt("", [&] { rule(content, findings); });
        // Runs after the rules, so that errors logged while building or by a rule are counted too.
        findings.attempt("", [&] { session.throwLoggedErrors(); });
        *problems = findings.count();
        fmt::print("content: {} templates, {} problems\n", content.templates.size(), *problems);
        return Outcome::Finished;
    });
    // A check that did not run to its end fails, whatever its count.
    return completed && *problems == 0;
}

}  // namespace sb
