#include "core/game/game_manager.h"
#include "core/time/timers.h"
#include "engine/base/random.h"
#include "scene_ops/operation.h"

namespace sb {

/// Shows a tip whenever it is shown itself, and then completes.
class showTip final : public baseGuizi {
public:
    static void describe(Schema<showTip>& schema) {
        schema.field("tipID", &showTip::tipID);
        schema.field("showTime", &showTip::showTime);
        schema.method("showTipinfo", &showTip::showTipinfo);
    }

private:
    void onEnable() override {
        if (showTime == 0) return showTipinfo();
        GameManager::showTip(tipID);
        timerManager::addTimer(showTime, {this, &showTip::onOpen});
    }

    void showTipinfo() {
        GameManager::showTip(tipID);
        onOpen();
    }

    int tipID = 0;
    float showTime = 0;  ///< Seconds until it completes.
};
SB_COMPONENT(showTip);

/// Shows one of several objects, drawn by lot.
class randomShowTip final : public Component {
public:
    static void describe(Schema<randomShowTip>& schema) { schema.field("items", &randomShowTip::items); }

private:
    void onStart() override {
        for (Object& item : items) item.hide();
        if (!items.empty()) items[dice().range(0, items.size())]->show();
    }

    List<Handle<Object>> items;
};
SB_COMPONENT(randomShowTip);

}  // namespace sb
