/*
 * Connects the office's buttons with the panels they open, and lets the start button open the door
 * and load the current level two seconds later. Two handlers share the buttons, and each finds out
 * which one was tapped by comparing it with the fields. Once the game is passed, the start button
 * opens a panel instead.
 */
#include "core/events/click_binding.h"
#include "core/game/game_manager.h"
#include "core/panels/panel_manager.h"
#include "core/time/timers.h"
#include "scene_ops/effects/sliding_door.h"

namespace sb {

/// The harbour office, whose door leads back into the level that was played last.
class OfficePanel final : public Component {
public:
    static void describe(Schema<OfficePanel>& schema) {
        schema.field("start_btn", &OfficePanel::start_btn);
        schema.field("redata_btn", &OfficePanel::redata_btn);
        schema.field("chengjiu_btn", &OfficePanel::chengjiu_btn);
        schema.field("moGameBtn", &OfficePanel::moGameBtn);
        schema.field("infoBtn", &OfficePanel::infoBtn);
        schema.field("voiedBtn", &OfficePanel::voiedBtn);
        schema.field("chenliepingBtn", &OfficePanel::chenliepingBtn);
        schema.method("Click", &OfficePanel::Click);
    }

private:
    void onStart() override {
        for (Object& button : {start_btn, redata_btn, chengjiu_btn}) {
            // Click is bound by name, so it needs its entry in describe. Click1 is bound directly
            // and has none.
            EventInterface::AddOnEvent(button, object(), "Click", "ButtononClick");
        }
        for (Object& button : {moGameBtn, infoBtn, voiedBtn, chenliepingBtn}) {
            NewEventInterface::AddOnEvent(button, {this, &OfficePanel::Click1}, "ButtononClick");
        }
    }

    void Click(Object& tapped) {
        if (start_btn == tapped) leave();
        if (redata_btn == tapped) open("reData");
        if (chengjiu_btn == tapped) open("ChengJiuShowPanel");
    }

    void Click1(Object& tapped) {
        if (moGameBtn == tapped) GameManager::moGame();
        if (infoBtn == tapped) open("aboutPanel");
        if (voiedBtn == tapped) open("voicePanel");
        if (chenliepingBtn == tapped) open("chenLiePingPanel");
    }

    void leave() {
        // Returns before the button is hidden and the door opens, so the office stays usable
        // behind the panel.
        if (GameManager::GetIsPassOver() == 1) return open("isPassGame");
        // Hidden so that a second tap cannot start another timer while the door opens.
        start_btn->hide();
        MenClick::instance->openMen();
        timerManager::addTimer(2, {this, &OfficePanel::enterLevel});
    }

    // Asks for the current level when the timer ends, not when the button is tapped.
    void enterLevel() { GameManager::loadLevel(GameManager::GetCurLevel()); }

    // The name is completed to a path: "voicePanel" becomes "Prefabs/public/voicePanel".
    static void open(const std::string& panel) {
        PanelManager::openOnLayer("Prefabs/public/" + panel, layer::ui);
    }

    Handle<Object> start_btn;
    Handle<Object> redata_btn;
    Handle<Object> chengjiu_btn;  ///< The achievements.
    Handle<Object> moGameBtn;
    Handle<Object> infoBtn;
    Handle<Object> voiedBtn;
    Handle<Object> chenliepingBtn;  ///< The collectibles.
};
SB_COMPONENT(OfficePanel);

}  // namespace sb
