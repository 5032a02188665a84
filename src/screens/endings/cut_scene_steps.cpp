#include "core/panels/panel_manager.h"
#include "core/time/timers.h"
#include "scene_ops/operation.h"
#include "scene_ops/relays/animation_end.h"
#include "screens/endings/rolls.h"

namespace sb {

/// A step that opens a template over the level each time it is enabled.
class CutSceneStep : public baseGuizi {
public:
    static void describe(Schema<CutSceneStep>& schema) {
        schema.field("showUIPath", &CutSceneStep::showUIPath);
    }

protected:
    Handle<Object> open(const std::string& resource, const char* defaultLayer) const {
        return PanelManager::openOnLayer(resource, showUIPath.empty() ? defaultLayer : showUIPath);
    }

private:
    std::string showUIPath;
};
SB_COMPONENT_BASE(CutSceneStep);

/// Plays a cut scene, and completes after a set time.
class showAnim final : public CutSceneStep {
public:
    static void describe(Schema<showAnim>& schema) {
        schema.field("path", &showAnim::path);
        schema.field("time", &showAnim::time);
    }

private:
    void onEnable() override {
        open(path, layer::animation);
        timerManager::addTimer(time, {this, &showAnim::onOpen});
    }

    std::string path;
    float time = 0;
};
SB_COMPONENT(showAnim);

/// Plays a cut scene, and completes when that reports its end through an `animCB`.
class showAnimHasCB final : public CutSceneStep {
public:
    static void describe(Schema<showAnimHasCB>& schema) { schema.field("path", &showAnimHasCB::path); }

private:
    void onEnable() override {
        const Handle<Object> scene = open(path, layer::animation);
        if (scene && scene->get<animCB>()) scene->get<animCB>()->cb = {this, &showAnimHasCB::onOpen};
    }

    std::string path;
};
SB_COMPONENT(showAnimHasCB);

/// Opens the roll of the last ending, and completes after a set time.
class showAnimOverText final : public CutSceneStep {
public:
    static void describe(Schema<showAnimOverText>& schema) {
        schema.field("infoID", &showAnimOverText::infoID);
        schema.field("timerID", &showAnimOverText::timerID);
        schema.field("showTime", &showAnimOverText::showTime);
    }

private:
    void onEnable() override {
        const Handle<Object> panel = open("Prefabs/Anim/结局调文字", layer::ui);
        if (panel && panel->get<showOverText1>()) panel->get<showOverText1>()->showOverText(infoID);
        if (timerID != 0) delTimer(timerID);
        timerID = addTimer(showTime == 0 ? 4 : showTime);
    }

    void onTimer(int timerHandle, int) override {
        if (timerHandle != timerID) return;
        timerID = 0;
        onOpen();
    }

    int infoID = 0;
    int timerID = 0;
    float showTime = 0;
};
SB_COMPONENT(showAnimOverText);

}  // namespace sb
