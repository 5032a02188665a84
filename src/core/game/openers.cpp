/*
 * Opens the story and pop-up panels and hands each its content through an interface found on the
 * opened object. Handles kept in GameManager let some openers reuse a panel or refuse a second
 * one, while others open a new panel at each call. Dialogues take a longer path: showTalk ends the
 * current one, waits on a timer, and openPendingTalk then passes the text id and callback on.
 */
#include <utility>

#include "core/game/collaborators.h"
#include "core/game/game_manager.h"
#include "core/loading/death_screen.h"
#include "core/panels/panel_manager.h"
#include "core/time/timers.h"
#include "engine/scene/scenes.h"

namespace sb {
namespace {

/// The component through which a panel gets its content; null when the panel could not be opened.
template <class Interface>
Interface* receiverOn(Handle<Object> panel) {
    // A panel that failed to open is passed over without a log entry here; the error below is for
    // one that opened without the expected component.
    if (!panel) return nullptr;
    Interface* receiver = panel->as<Interface>();
    if (!receiver) log::error("{} lacks the component that its opener calls", panel->path());
    return receiver;
}

// The handle is taken by reference so that the new panel is stored in the caller's field and found
// again at the next call.
Handle<Object> openUnlessOpen(Handle<Object>& panel, const std::string& path) {
    if (!panel) panel = PanelManager::openOnLayer(path, layer::ui);
    return panel;
}

}  // namespace

void GameManager::reqHelp() {
    openUnlessOpen(GetInstance().helpPanelOBJ, "help/helpPanel");
}

void GameManager::showTalk(int id, Callback<> over, const std::string& parentPath) {
    GameManager& self = GetInstance();
    // The callback of the dialogue that ends may ask for yet another.
    while (self.talkPanelOBJ || self.pendingTalkTimer != 0) self.endTalk();

    // The path is copied because the caller's string may be gone when the timer fires. The scene's
    // name is taken now, so a dialogue asked for in one scene does not open in the next.
    const auto open = [&self, id, parentPath, askedIn = scenes().currentName()] {
        // The timer has fired, so its id must no longer count as a waiting dialogue.
        self.pendingTalkTimer = 0;
        if (scenes().currentName() == askedIn) self.openPendingTalk(id, parentPath);
    };
    self.pendingTalkOver = std::move(over);
    self.pendingTalkTimer = timerManager::addTimer(0.1f, {&self, open});
}

void GameManager::endTalk() {
    // The field is emptied before the dialogue closes, so a callback that calls showTalk does not
    // meet the same panel again.
    if (const Handle<Object> panel = std::exchange(talkPanelOBJ, {})) {
        if (auto* dialogue = receiverOn<DialoguePanel>(panel)) dialogue->close();
        // Closing may already have destroyed the panel, hence the second test.
        if (panel) panel->destroy();
    } else {
        timerManager::cancelTimer(std::exchange(pendingTalkTimer, 0));
        // The callback is taken out before it runs. If it asks for a dialogue itself, the new
        // callback lands in an empty field and is not overwritten.
        std::exchange(pendingTalkOver, {})();
    }
}

void GameManager::openPendingTalk(int id, const std::string& parentPath) {
    talkPanelOBJ = PanelManager::openOnLayer("Prefabs/public/talkPanel", parentPath);
    if (auto* dialogue = receiverOn<DialoguePanel>(talkPanelOBJ)) {
        dialogue->showTalk(id, std::exchange(pendingTalkOver, {}));
    }
}

void GameManager::showSele(int id, Callback<int> chosen, int optionCount) {
    // The newest panel replaces the handle of an earlier one, which is not closed here.
    const Handle<Object> panel = GetInstance().SelePanelOBJ =
        PanelManager::openOnLayer("Prefabs/public/selePanel", layer::talk);
    if (auto* choice = receiverOn<ChoicePanel>(panel)) choice->showTalk(id, std::move(chosen), optionCount);
}

void GameManager::showTip(int id) {
    // A bubble that is still open is kept and given the new id. The timed variant below has its
    // own handle, so the two do not replace each other.
    const Handle<Object> panel = openUnlessOpen(GetInstance().tipPanelOBJ, "Prefabs/public/tipPanel");
    if (auto* bubble = receiverOn<TipBubble>(panel)) bubble->showTalk(id);
}

void GameManager::showTip(int id, float seconds, Callback<> over) {
    const Handle<Object> panel =
        openUnlessOpen(GetInstance().timedTipPanelOBJ, "Prefabs/public/tipPanel_new");
    if (auto* bubble = receiverOn<TimedTipBubble>(panel)) bubble->showTalk(id, seconds, std::move(over));
}

void GameManager::showMessage(const std::string& title, const std::string& text, Callback<> confirmed) {
    Handle<Object>& panel = GetInstance().messageShowObj;
    // The callback of a dropped message is never called, so callers must not rely on it to go on.
    if (panel) return;
    openUnlessOpen(panel, "Prefabs/public/messageBox");
    if (auto* box = receiverOn<MessageBox>(panel)) box->showMessage(title, text, std::move(confirmed));
}

void GameManager::showDead(int view, int talkId, const std::string& prefsKey, float value) {
    const Handle<Object> panel = PanelManager::openOnLayer("Prefabs/public/BlackScreen", layer::scene);
    if (auto* screen = receiverOn<BlackScreen>(panel)) screen->show(view, talkId, prefsKey, value);
}

void GameManager::showCLP(const std::string& collectible) {
    // Registration comes first and acts as the gate: a collectible found a second time opens
    // nothing.
    if (!regestCLPKey(collectible)) return;
    const Handle<Object> panel = PanelManager::openOnLayer("Prefabs/public/CLPPanel", layer::talk);
    if (auto* popUp = receiverOn<CollectiblePopUp>(panel)) popUp->show(collectible);
}

void GameManager::showUpdataSJ() {
    openUnlessOpen(GetInstance().UpdataSJ, "Prefabs/public/UpdataSJ");
}

void GameManager::showVoicePanel() {
    PanelManager::openOnLayer("Prefabs/public/voicePanel", layer::ui);
}

void GameManager::showSelep(int tipId, float delay) {
    PanelManager::openOnLayer("Prefabs/public/sleepPanel", layer::ui);
    // The id travels with the timer as an argument and must stay an int, because showTipOBJ takes
    // it out with `std::get<int>`.
    timerManager::addTimer(delay, {&GetInstance(), &GameManager::showTipOBJ}, tipId);
}

void GameManager::showTipOBJ(int, const Argument& tipId) {
    showTip(std::get<int>(tipId));
}

}  // namespace sb
