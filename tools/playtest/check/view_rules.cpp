// What an operation shows or hides in its view is there to show.

#include <regex>

#include "playtest/check/content_check.h"
#include "scene_ops/operation.h"
#include "scene_ops/views/scene_view.h"

namespace sb {

// The operation's own number wins; otherwise the name of the template's top object decides.
// "s3_door" gives 3 through the first group and "scene12" gives 12 through the second, while
// "scene12b" gives 0, which callers take as no known view.
int sceneOf(const baseGuizi& operation, const BuiltTemplate& built) {
    if (operation.sceneInGame != 0) return operation.sceneInGame;
    static const std::regex named(R"(^(?:s(\d+)_|scene(\d+)$))");
    std::smatch match;
    if (!std::regex_search(built.top->name, match, named)) return 0;
    return std::stoi(match[1].matched ? match[1].str() : match[2].str());
}

namespace {

// The result points into content and is null if no template of that level has a top object with
// the view's name.
const Object* viewRoot(const Content& content, int level, int scene) {
    for (const BuiltTemplate& built : content.templates) {
        if (built.level() != level || built.top->name != fmt::format("scene{}", scene)) continue;
        const Handle<scenePanel_common> view = built.top->get<scenePanel_common>();
        return view && view->root ? &*view->root : built.top.get();
    }
    return nullptr;
}

void checkViewPaths(const Content& content, Findings& findings) {
    for (const BuiltTemplate& built : content.templates) {
        if (built.level() == 0) continue;
        for (const baseGuizi& operation : built.top->getAllBelow<baseGuizi>()) {
            // Only views of the template's own level are searched below, so an operation meant for
            // another level is passed over.
            if (operation.LevelInGame != 0 && operation.LevelInGame != built.level()) continue;
            const int scene = sceneOf(operation, built);
            const Object* root = scene == 0 ? nullptr : viewRoot(content, built.level(), scene);
            // Without a known view there is nothing to search, so the operation's paths go
            // unchecked and no finding is made.
            if (!root) continue;
            for (const std::string& path : {operation.guiziPath, operation.Over_close_guiziPath}) {
                if (path.empty() || root->find(path)) continue;
                findings.add(built.placeOf(operation.object()),
                             fmt::format("inView or guiziPath \"{}\" names nothing in scene{}", path, scene));
            }
        }
    }
}

const AddRule added(checkViewPaths);

}  // namespace
}  // namespace sb
