/*
 * Plays the passage from a failed level to its reload: show stores its arguments and fades to
 * black in one second, onBlack saves the new view and runs a dialogue or a pause of three seconds,
 * and over loads the loading scene.
 */
#include "core/loading/death_screen.h"

#include "core/game/game_manager.h"
#include "core/time/timers.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"

namespace sb {

SB_COMPONENT(BlackScreen);

void BlackScreen::describe(Schema<BlackScreen>& schema) {
    schema.child("11", &BlackScreen::imageBG);
}

void BlackScreen::show(int view, int talkId, const std::string& prefsKey, float value) {
    // Kept in members because onBlack runs after the fade, when the arguments are gone.
    toScene = view;
    talkID = talkId;
    if (!prefsKey.empty()) prefs().setFloat(prefsKey, value);
    tween::fade(*imageBG, 1, 1).onComplete({this, &BlackScreen::onBlack});
}

void BlackScreen::onBlack() {
    if (toScene != 0) {
        GameManager::SetCurScene(toScene);
        // The close-up that was in front belongs to the old view.
        GameManager::SetCurSceneTX("");
    }
    if (talkID != 0) {
        GameManager::showTalk(talkID, {this, &BlackScreen::over});
    } else {
        timerManager::addTimer(3, {this, &BlackScreen::over});
    }
}

void BlackScreen::over() {
    scenes().load("loading");
}

}  // namespace sb
