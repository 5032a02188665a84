#include "playtest/check/content_check.h"

#include "engine/base/strings.h"
#include "engine/resources/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "playtest/run/supervisor.h"

namespace sb {
namespace {

List<AddRule::Rule>& rules() {
    static List<AddRule::Rule> all;
    return all;
}

void buildTemplates(Content& content, Findings& findings) {
    for (const std::string& name : resources().names(ResourceKind::Template)) {
        findings.attempt("", [&] {
            const std::optional<TemplateSource> source = resources().templateSource(name);
            if (!source) fail("cannot read the template \"{}\"", name);
            if (source->name != name || templates().isPartial(name)) return;
            content.templates.push_back({name, source->file, templates().build(name)});
        });
    }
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
    attempt(where, [&] { component.check(report); });
    for (const std::string& problem : report.problems) add(where, problem);
}

int BuiltTemplate::level() const {
    return name.starts_with("levels/") ? parseInt(split(name, '/')[1]).value_or(0) : 0;
}

std::string BuiltTemplate::placeOf(const Object& object) const {
    return file + ": " + object.path();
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
        findings.attempt("", [&] { session.throwLoggedErrors(); });
        *problems = findings.count();
        fmt::print("content: {} templates, {} problems\n", content.templates.size(), *problems);
        return Outcome::Finished;
    });
    return completed && *problems == 0;
}

}  // namespace sb
