#include <cmath>

#include "playtest/solvers/solver.h"

namespace sb {
namespace {

/// Stops each stage in turn on its mark. The game must be open, and a stage holds its own stop button.
void solveTimingGame(Player& player, Component& anyStage) {
    const Handle<Object> panel = anyStage.object().parent();
    for (const Handle<Component>& stage : componentsOfClass(panel, "ZZ")) {
        if (!stage || !stage->running()) continue;
        const Handle<Object> pointer = fieldOf<Handle<Object>>(stage, "zzImage");
        const Vec2 stopButton = player.aimAt(stage->object());
        // The release is handled in the next frame, before the pointer moves on.
        player.pointerDown(stopButton);
        const auto onTheMark = [&] {
            return std::abs(pointer->position.x - fieldOf<float>(stage, "ans")) <=
                   fieldOf<float>(stage, "wc");
        };
        if (!player.waitUntil(onTheMark)) fail("the pointer of {} never reaches its mark", stage->path());
        player.pointerUp();
    }
}

const AddSolver added({"ZZ"}, solveTimingGame);

}  // namespace
}  // namespace sb
