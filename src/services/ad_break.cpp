/*
 * Runs the panel shown before an ad, where one button starts the ad and the other goes on with the
 * game.
 */
#include "services/ad_break.h"

#include "core/events/click_binding.h"
#include "core/game/game_manager.h"
#include "core/sound/audio_manager.h"
#include "core/text/labels.h"

namespace sb {

SB_COMPONENT(NowShowADPanel);

void NowShowADPanel::describe(Schema<NowShowADPanel>& schema) {
    schema.child("root/lookBtn", &NowShowADPanel::lookBtn);
    schema.child("root/goOnGameBtn", &NowShowADPanel::goOnGameBtn);
    schema.method("close", &NowShowADPanel::close);
}

void NowShowADPanel::onCreate() {
    makeModal();
    for (Object& button : {lookBtn, goOnGameBtn}) {
        NewEventInterface::AddOnEvent(button, {this, &NowShowADPanel::Click});
    }
    setLabel(root->find("taitl"), 119);
    setLabel(root->find("miaoshu"), 120);
    setLabel(root->find("121"), 121);
    goOnGameBtn->setActive(GameManager::showGoToGameBtn);
    // Flipped after it is read, so panels alternate: true shows the button now and leaves false
    // for the next one.
    GameManager::showGoToGameBtn = !GameManager::showGoToGameBtn;
}

void NowShowADPanel::Click(Object& tapped) {
    audioManager::playButtonSound();
    if (lookBtn == tapped) {
        if (!CB) return;
        CB();
    }
    close();
}

// Both buttons leave through here, so GameManager's ad time is updated before the panel goes.
void NowShowADPanel::close() {
    GameManager::GetInstance().upDataADTime();
    object().destroy();
}

}  // namespace sb
