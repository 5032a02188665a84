#include <utility>

#include "core/game/game_manager.h"
#include "core/time/timers.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace sb {
namespace {

/// The loading screen: frees what the last engine scene left behind, then loads the next behind a bar.
class SceneLoadManager final : public Component {
public:
    static void describe(Schema<SceneLoadManager>& schema) {
        schema.field("icon", &SceneLoadManager::icon);
        schema.field("bar", &SceneLoadManager::bar);
    }

private:
    // Where the bar and the marker are when the real loading begins.
    static constexpr Vec2 barSize{363.24f, 32};
    static constexpr float iconX = 122;

    void onStart() override {
        templates().freeUnused();
        tween::resize(bar, barSize, 1);
        tween::moveX(icon, iconX, 1);
        timerManager::addTimer(1, {this, &SceneLoadManager::loadScene});
    }

    static std::string takeTarget() {
        const std::string wanted = std::exchange(GameManager::wantGoToSceneName, {});
        if (!wanted.empty()) return wanted;
        return GameManager::cur_level > 0 && GameManager::cur_level <= GameManager::Max_level ? "gameScene"
                                                                                              : "home";
    }

    Task loadScene() {
        const std::string target = takeTarget();
        log::info("{}", target);
        for (scenes().load(target, Scenes::Activation::Held); scenes().isLoading(); co_await nextFrame()) {
            const float extra = scenes().progress() * 100;
            bar->size = {barSize.x + extra, barSize.y};
            icon->position.x = iconX + extra;
            if (scenes().progress() < Scenes::ready) continue;
            log::info("ok");
            scenes().allowActivation();
        }
    }

    Handle<Object> icon;  ///< Travels along the bar.
    Handle<Object> bar;
};

/// Types five dots, again every second.
class loadingText final : public Component {
    void onStart() override { over(); }

    void over() {
        Text& dots = get<Text>();
        dots.text.clear();
        tween::type(dots, ".....", 1).onComplete({this, &loadingText::over});
    }
};

/// Shows another picture on its third child each time it is shown, all of them before any comes again.
class SliderShwoController final : public Component {
public:
    static void describe(Schema<SliderShwoController>& schema) {
        schema.field("AdvertisementSprites", &SliderShwoController::AdvertisementSprites);
    }

private:
    void onEnable() override {
        if (SpriteQueue.empty()) {
            SpriteQueue = AdvertisementSprites;
            dice().shuffle(SpriteQueue);
        }
        if (SpriteQueue.empty()) return;
        Image& image = object().child(2).get<Image>();
        image.sprite = SpriteQueue.back();
        image.setNativeSize();
        SpriteQueue.pop_back();
    }

    List<SpriteRef> AdvertisementSprites;
    List<SpriteRef> SpriteQueue;
};

}  // namespace

SB_COMPONENT(SceneLoadManager);
SB_COMPONENT(loadingText);
SB_COMPONENT(SliderShwoController);

}  // namespace sb
