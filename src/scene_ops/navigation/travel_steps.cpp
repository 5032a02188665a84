// Steps that take the player, or a chain of completions, somewhere else.

#include "core/game/game_manager.h"
#include "core/panels/panel_manager.h"
#include "core/time/timers.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "scene_ops/items/result_objects.h"
#include "scene_ops/navigation/view_step.h"

namespace sb {
namespace {

/// Completes, and then changes to another view.
class loadScene final : public ViewStep {
public:
    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(namesView(), fmt::format("\"{}\" is not a view", sceneName));
    }

private:
    bool namesView() const { return isView(sceneName); }

    void onEnable() override {
        if (!namesView()) return log::error("请不要在这里加载非场景panel，加载特写请到scene里创建btn");
        timerManager::addTimer(0.1f, {this, &loadScene::leave});
    }

    void leave() {
        onOpen();
        gameSceneManager::instance->showPanel(sceneName, true, true);
    }
};

/// Opens a panel over the one in front.
class openTX final : public baseGuizi {
public:
    static void describe(Schema<openTX>& schema) { schema.field("txName", &openTX::txName); }

private:
    void onStart() override {
        gameSceneManager::instance->showPanel(txName, false, false);
        onOpen();
    }

    std::string txName;
};

/// Enters a level.
class GoScene final : public baseGuizi {
public:
    static void describe(Schema<GoScene>& schema) { schema.field("level", &GoScene::level); }

private:
    void onEnable() override {
        GameManager::loadLevel(level);
        onOpen();
    }

    int level = 1;
};

/// Opens an object of another panel, which it finds by its path.
class overOpByFaraway final : public ViewStep {
public:
    static void describe(Schema<overOpByFaraway>& schema) {
        schema.field("path", &overOpByFaraway::targetPath);
        schema.field("isScene", &overOpByFaraway::isScene);
    }

private:
    void onStart() override {
        const Handle<Object> top = isScene ? view() : Handle(world().stage());
        const Handle<Object> target = top ? top->find(targetPath) : Handle<Object>();
        if (!target) return log::info("没有该操作路径");
        setFirst(完成后要打开的物体列表, target);
        onOpen();
    }

    std::string targetPath;
    bool isScene = false;  ///< The path starts at the view, not at the top of the engine scene.
};

}  // namespace

SB_COMPONENT(loadScene);
SB_COMPONENT(openTX);
SB_COMPONENT(GoScene);
SB_COMPONENT(overOpByFaraway);

}  // namespace sb
