// Every hint page of a level has its step in the walkthrough, its texts, its picture and something that
// marks it. A draft need not have all its pages yet.

#include <algorithm>

#include "core/game/game_manager.h"
#include "core/text/text_tables.h"
#include "engine/resources/resources.h"
#include "engine/scene/templates.h"
#include "playtest/check/content_check.h"
#include "playtest/game/inspect.h"
#include "playtest/game/situation.h"
#include "playtest/levels/walkthrough.h"

namespace sb {
namespace {

std::set<int> pagesMarkedByData(const Content& content, int level, Findings& findings) {
    std::set<int> marked;
    for (const BuiltTemplate& built : content.templates) {
        if (built.level() != level) continue;
        for (const Component& component : built.top->getAllBelow<Component>()) {
            List<int> pages;
            for (const char* field : {"OverChangeHelpPage", "helpPage"}) {
                if (const int* page = findField<int>(component, field)) pages.push_back(*page);
                if (const auto* list = findField<List<int>>(component, field)) {
                    for (const int page : *list) pages.push_back(page);
                }
            }
            for (const int page : pages) {
                marked.insert(page);
                if (page < 0 || page > GameManager::pageCountOf(level)) {
                    findings.add(built.placeOf(component.object()),
                                 fmt::format("the level has no page {}", page));
                }
            }
        }
    }
    return marked;
}

void checkLevel(const Content& content, int level, Findings& findings) {
    const std::string where = fmt::format("level {}", level);
    const Walkthrough walkthrough = Walkthrough::read(content.setup, level);
    const int count = GameManager::pageCountOf(level);
    // A draft lands page by page; what it has written is held to every rule.
    if (walkthrough.draft && walkthrough.pages.size() <= count) {
        fmt::print("{}: {} of {} pages written\n", where, walkthrough.pages.size(), count);
    } else if (walkthrough.pages.size() != count) {
        findings.add(where,
                     fmt::format("the walkthrough has {} pages, not {}", walkthrough.pages.size(), count));
    }

    std::multiset<int> texts;
    for (const Json& row : tableRows("Data/config", "Page")) {
        if (row["GameID"].integer() == level) texts.insert(row["Page"].integer());
    }
    const std::set<int> marked = pagesMarkedByData(content, level, findings);
    // What marks a page may lie in a template that could not be built, which is a finding of its own.
    const bool allBuilt = std::ranges::none_of(
        content.unbuilt, [&](const std::string& name) { return Content::levelOf(name) == level; });
    for (const Page& page : walkthrough.pages) {
        if (texts.count(page.number) < 3)
            findings.add(page.place, "the page has no hint in all three languages");
        if (allBuilt && !marked.contains(page.number) && !ComponentType::named(page.marker)) {
            findings.add(page.place,
                         "no operation marks the page, and no \"marker\" names a class whose code does");
        }
        if (!resources().has(ResourceKind::Picture, fmt::format("help/{}/{}", level, page.number))) {
            findings.add(where, "hint pictures are missing; playtest --hints makes them");
        }
    }
}

void checkPages(const Content& content, Findings& findings) {
    for (int level = 1; level <= GameManager::Max_level; ++level) {
        if (!templates().has(panelResource(level, "scene1"))) continue;
        findings.attempt("", [&] { checkLevel(content, level, findings); });
    }
}

const AddRule added(checkPages);

}  // namespace
}  // namespace sb
