/*
 * Shows a modal menu whose four buttons share one handler. It plays the button sound, carries out
 * what the tapped button stands for and then destroys the menu.
 */
#include "core/events/click_binding.h"
#include "core/game/game_manager.h"
#include "core/panels/pop_up.h"
#include "core/sound/audio_manager.h"

namespace sb {

/// The menu inside a level, which every one of its buttons closes.
class setingPanel final : public PopUp {
public:
    static void describe(Schema<setingPanel>& schema) {
        schema.child("root/pjBtn", &setingPanel::pjBtn);
        schema.child("root/voiceBtn", &setingPanel::voiceBtn);
        schema.child("root/returnBtn", &setingPanel::returnBtn);
        schema.child("root/goHomeBtn", &setingPanel::goHomeBtn);
        schema.method("close", &setingPanel::close);
    }

private:
    void onCreate() override {
        makeModal();
        for (Object& button : {pjBtn, voiceBtn, returnBtn, goHomeBtn}) {
            NewEventInterface::AddOnEvent(button, {this, &setingPanel::Click});
        }
    }

    // There is no case for returnBtn, because going back to the level takes no more than the close
    // at the end. That close comes last, when the chosen action has already been started.
    void Click(Object& tapped) {
        audioManager::playButtonSound();
        if (pjBtn == tapped) GameManager::goPJPanel();
        if (voiceBtn == tapped) GameManager::showVoicePanel();
        if (goHomeBtn == tapped) GameManager::goHome("home");
        close();
    }

    // Destroys the menu directly, without the popOut that other panels use to close.
    void close() { object().destroy(); }

    Handle<Object> pjBtn;  ///< Rates the game.
    Handle<Object> voiceBtn;
    Handle<Object> returnBtn;
    Handle<Object> goHomeBtn;
};
SB_COMPONENT(setingPanel);

}  // namespace sb
