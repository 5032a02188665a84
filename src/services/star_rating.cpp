/*
 * Runs a rating dialog whose stars, rating button and close button all report to one Click method,
 * which tells them apart by the object tapped. The choice is kept nowhere but in the lit pictures,
 * and closing reads it back from them. The flag in GameManager is what ends the asking: onStart
 * reads it, and Click sets it on closing with the fifth star lit or on the rating button.
 */
#include <algorithm>

#include "core/events/click_binding.h"
#include "core/game/game_manager.h"
#include "core/panels/pop_up.h"
#include "core/sound/audio_manager.h"
#include "engine/device/device.h"
#include "engine/tween/tween.h"

namespace sb {

/// Asks for one to five stars, until the player has rated the game.
class comment final : public PopUp {
public:
    static void describe(Schema<comment>& schema) {
        schema.field("URL", &comment::URL);
        schema.field("star", &comment::star);
        schema.field("close", &comment::close);
        schema.field("btn", &comment::btn);
        schema.method("Click", &comment::Click);
    }

private:
    void onEnable() override { tween::scale(root, 1, 0.3f).ease(Ease::OutBack); }

    void onStart() override {
        if (GameManager::GetPJState()) return object().destroy();
        for (Object& button : star) bind(button);
        bind(btn);
        bind(close);
    }

    void bind(Object& button) { EventInterface::AddOnEvent(button, object(), "Click", "onClick"); }

    void Click(Object& tapped) {
        audioManager::playButtonSound();
        // While the panel pops out it can still be tapped; leaving here keeps a second tap from
        // opening the page twice.
        if (closing()) return;
        if (close == tapped) {
            popOut(0.2f);
            // Stars light from the first up to the tapped one, so a lit fifth star means that all
            // five are lit.
            if (star.size() < 5 || !star[4]->child(0).active()) return;
            GameManager::SetPJState();
            device().openUrl(URL);
        } else if (btn == tapped) {
            popOut(0.2f);
            GameManager::goToPJ();
            GameManager::SetPJState();
        } else {
            // A tap on the third star gives last = 2: stars 0 to 2 light up and 3 and 4 go dark,
            // which also lets the player lower a choice.
            const int last = std::max(0, star.indexOf(tapped));
            for (int i = 0; Object & each : star) each.child(0).setActive(i++ <= last);
        }
    }

    std::string URL;            ///< Opened on closing with five stars.
    List<Handle<Object>> star;  ///< The first child of each is its lit picture.
    Handle<Object> close;
    Handle<Object> btn;  ///< Opens the store page.
};
SB_COMPONENT(comment);

}  // namespace sb
