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
    toScene = view;
    talkID = talkId;
    if (!prefsKey.empty()) prefs().setFloat(prefsKey, value);
    tween::fade(*imageBG, 1, 1).onComplete({this, &BlackScreen::onBlack});
    // Asked for now, so that the words are on the screen as it goes dark: a dialogue takes a moment to
    // open, and until then the player would look at a black screen with nothing on it.
    if (talkID != 0) GameManager::showTalk(talkID, {this, &BlackScreen::onTalked});
}

void BlackScreen::onBlack() {
    if (toScene != 0) {
        GameManager::SetCurScene(toScene);
        // The close-up that was in front belongs to the old view.
        GameManager::SetCurSceneTX("");
    }
    isBlack = true;
    if (talkID == 0) {
        timerManager::addTimer(3, {this, &BlackScreen::over});
    } else if (talked) {
        over();
    }
}

void BlackScreen::onTalked() {
    talked = true;
    if (isBlack) over();
}

void BlackScreen::over() {
    scenes().load("loading");
}

}  // namespace sb
