#include "core/events/click_binding.h"
#include "core/game/game_manager.h"
#include "core/save/resets.h"
#include "core/sound/audio_manager.h"
#include "core/text/labels.h"
#include "screens/pop_up.h"
#include "screens/title/title_screen.h"

namespace sb {

/// Asks before it clears all progress and returns to the title screen.
class restartPanel final : public PopUp {
public:
    static void describe(Schema<restartPanel>& schema) {
        schema.child("root/close", &restartPanel::close_btn);
        schema.child("root/quxiao", &restartPanel::cancel_btn);
        schema.child("root/yes", &restartPanel::YES_btn);
        schema.child("root/Text", &restartPanel::te1);
        schema.child("root/Text1", &restartPanel::te2);
    }

private:
    void onStart() override {
        popIn();
        for (Object& button : {close_btn, cancel_btn, YES_btn}) {
            NewEventInterface::AddOnEvent(button, {this, &restartPanel::Click});
        }
        setLabel(te1, 8);
        setLabel(te2, 9);
        setLabel(YES_btn->find("Text"), 10);
        setLabel(cancel_btn->find("Text"), 11);
    }

    void Click(Object& tapped) {
        // A player who has just cancelled must not lose everything to a stray tap on the shrinking panel.
        if (closing()) return;
        if (YES_btn == tapped) {
            reData::clearAllData();
            GameManager::goHome("");
        } else {
            audioManager::playButtonSound();
            popOut(0.4f);
            homePanel::showIfPresent();
        }
    }

    Handle<Object> close_btn;
    Handle<Object> cancel_btn;
    Handle<Object> YES_btn;
    Handle<Object> te1;
    Handle<Object> te2;
};
SB_COMPONENT(restartPanel);

}  // namespace sb
