// No two things of a level save their state under one key, where one's state would overwrite the other's.

#include <algorithm>
#include <map>
#include <tuple>

#include "minigames/framework/families.h"
#include "playtest/check/content_check.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// What records are found by: what they keep, the level, the view (0 in an item's viewer) and the key.
using SaveKey = std::tuple<std::string, int, int, std::string>;

struct Saver {
    std::string templateName;
    std::string path;
    std::string place;
};

void checkSaveKeys(const Content& content, Findings& findings) {
    std::map<SaveKey, List<Saver>> savers;
    const auto note = [&](const BuiltTemplate& built, const Component& component, const SaveKey& key) {
        const Saver saver{built.name, component.object().path(), built.placeOf(component.object())};
        List<Saver>& same = savers[key];
        // Components of one object keep one state between them.
        const auto isThisOne = [&](const Saver& other) {
            return other.templateName == saver.templateName && other.path == saver.path;
        };
        if (std::ranges::none_of(same, isThisOne)) same.push_back(saver);
    };
    for (const BuiltTemplate& built : content.templates) {
        if (built.level() == 0) continue;
        for (const baseGuizi& operation : built.top->getAllBelow<baseGuizi>()) {
            if (operation.saveOpenInfoKey.empty()) continue;
            const int scene = operation.isItemPanelShow ? operation.sceneInGame : sceneOf(operation, built);
            // Saved under whichever view is open when it is shown: nothing here tells which.
            if (scene == 0 && !operation.isItemPanelShow) continue;
            const int level = operation.LevelInGame != 0 ? operation.LevelInGame : built.level();
            note(built, operation, {"its state", level, scene, operation.saveOpenInfoKey});
        }
        for (const MiniGameSQLOperation& board : built.top->getAllBelow<MiniGameSQLOperation>()) {
            const auto [level, scene, key] = board.recordsKey();
            if (!key.empty()) note(built, board, {"its board", level, scene, key});
        }
    }
    for (const auto& [key, same] : savers) {
        const auto& [what, level, scene, name] = key;
        for (int i = 1; i < same.size(); ++i) {
            findings.add(
                same[i].place,
                fmt::format("saves {} under the key \"{}\" of level {}, {}, as {} does", what, name, level,
                            scene == 0 ? std::string("in an item's viewer") : fmt::format("view {}", scene),
                            same[0].place));
        }
    }
}

const AddRule added(checkSaveKeys);

}  // namespace
}  // namespace sb
