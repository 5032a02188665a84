// Lists the operations, mini-games and puzzles that no level's data uses yet. It is a notice and not a fault:
// the list shrinks as the levels are written.

#include <algorithm>
#include <cstdio>

#include "core/hud/hud.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "playtest/check/content_check.h"

namespace sb {
namespace {

/// The folders of the game's own parts, which levels are made of.
bool isLevelPart(const ComponentType& type) {
    for (const char* folder : {"src/scene_ops/", "src/minigames/", "src/puzzles/"}) {
        if (type.source().find(folder) != std::string::npos) return true;
    }
    return false;
}

/// Shared templates that every level shows beside its own panels: the engine scene that it runs in, with the
/// HUD and the walkers' pad, and the viewer of the items that have none of their own.
bool isInEveryLevel(const BuiltTemplate& built) {
    const std::optional<TemplateSource> viewer = resources().templateSource(uiManager::plainViewer);
    return built.name == "scenes/gameScene" || (viewer && built.name == viewer->name);
}

void listUnusedComponents(const Content& content, Findings&) {
    const bool anyLevel =
        std::ranges::any_of(content.templates, [](const auto& built) { return built.level(); });
    // A template that a level uses, through `use:`, is built into it.
    std::set<std::string> used;
    for (const BuiltTemplate& built : content.templates) {
        if (built.level() == 0 && !(anyLevel && isInEveryLevel(built))) continue;
        for (const Component& component : built.top->getAllBelow<Component>())
            used.insert(component.type().name());
    }
    List<std::string> unused;
    for (const std::string& name : ComponentType::names()) {
        if (isLevelPart(*ComponentType::named(name)) && !used.contains(name)) unused.push_back(name);
    }
    fmt::print("{} components of src/scene_ops, src/minigames and src/puzzles are in no level yet: {}\n",
               unused.size(), join(unused, ", "));
    // Whole, before any finding on the other stream can cut into the long line.
    std::fflush(stdout);
}

const AddRule added(listUnusedComponents);

}  // namespace
}  // namespace sb
