/*
 * Wires the title screen's buttons to one tap handler and starts the managers and background tasks
 * that go with this screen. onStart publishes the instance, binds the buttons and launches up to
 * two coroutines that carry on after it returns: one for the music, one that asks a server whether
 * to show the strip of promoted games. Taps arrive in Click, which compares the tapped object with
 * the bound buttons and opens a panel or link, or calls GameManager.
 */
#include "screens/title/title_screen.h"

#include "core/events/click_binding.h"
#include "core/game/game_info_reply.h"
#include "core/game/game_manager.h"
#include "core/hud/hud.h"
#include "core/panels/panel_manager.h"
#include "core/save/resets.h"
#include "core/save/save_store.h"
#include "core/sound/audio_manager.h"
#include "engine/base/strings.h"
#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "engine/storage/preferences.h"
#include "engine/tasks/fetch.h"
#include "services/excerpt.h"
#include "services/promotion.h"

namespace sb {

SB_COMPONENT(homePanel);

void homePanel::describe(Schema<homePanel>& schema) {
    schema.field("root", &homePanel::root);
    schema.field("start_btn", &homePanel::start_btn);
    schema.field("MoreGame_btn", &homePanel::MoreGame_btn);
    schema.field("dianZan_btn", &homePanel::dianZan_btn);
    schema.child("root/voice_btn", &homePanel::voice_btn);
    schema.child("root/about_btn", &homePanel::about_btn);
    schema.child("root/reData_btn", &homePanel::reData_btn);
    schema.child("root/feaceBook_btn", &homePanel::feaceBook_btn);
    schema.child("root/wb_btn", &homePanel::wb_btn);
    schema.child("root/share_btn", &homePanel::shareBtn);
    // onStart hands AddOnEvent this same name as text, so the two must change together.
    schema.method("Click", &homePanel::Click);
    schema.method("show", &homePanel::show);
    schema.method("hied", &homePanel::hied);
    schema.method("callbc", &homePanel::callbc);
    schema.method("initInventory", &homePanel::initInventory);
}

// instance is set in onStart, so a call before the title screen has started does nothing.
void homePanel::showIfPresent() {
    if (instance) instance->show();
}

void homePanel::onStart() {
    instance = this;
    ad_SQL::GetInstance();
    PanelManager::GetInstance();
    for (Object& button : {start_btn, MoreGame_btn, dianZan_btn, voice_btn, about_btn, reData_btn,
                           feaceBook_btn, wb_btn, shareBtn}) {
        EventInterface::AddOnEvent(button, object(), "Click", "onClick");
    }
    if (!GameManager::isChinaAPP) UploadConfig();
    playMainMusic();
    GameManager::GetInstance();
}

void homePanel::Click(Object& tapped) {
    audioManager::playButtonSound();
    if (start_btn == tapped) {
        open("home/LevelPanel 1");
        MoreGameManager::GetInstance().GoGameByHome();
    } else if (MoreGame_btn == tapped) {
        GameManager::moGame();
    } else if (dianZan_btn == tapped) {
        GameManager::goToPJ();
    } else if (voice_btn == tapped) {
        open("Prefabs/public/voicePanel");
    } else if (about_btn == tapped) {
        open("Prefabs/public/aboutPanel");
    } else if (reData_btn == tapped) {
        open("Prefabs/public/reData");
    } else if (feaceBook_btn == tapped) {
        device().openUrl("");
    } else if (wb_btn == tapped) {
        GameManager::goToWB();
    } else if (shareBtn == tapped) {
        open("Prefabs/public/sharePanel");
    }
}

// Passes this object as the parent, so the new panel hangs under the title screen.
void homePanel::open(const std::string& panel) {
    PanelManager::LoadOther(panel, object());
}

void homePanel::callbc(bool isOk) {
    if (isOk) open("Prefabs/public/moreGamePanel");
}

// The inventory is one text with commas between the items: "a,,b" adds a and b, and the empty
// piece is skipped. Without a uiManager the items are passed over, not kept for later.
void homePanel::initInventory() {
    const std::string items = GameInfoDataManager::GetInstance().GetAllDontDestoryInventory();
    log::info("{}", items);
    for (const std::string& item : split(items, ',')) {
        if (!item.empty() && uiManager::instance) uiManager::instance->initAddItem(item);
    }
}

Task homePanel::playMainMusic() {
    co_await seconds(1);
    audioManager::PlayMainMuisc(prefs().getString("MainMuisc", "music/mainMusic"));
}

Task homePanel::UploadConfig() {
    // onStart launches this before it calls GameManager::GetInstance(). The pause lets onStart
    // finish before GameID is read for the request.
    co_await seconds(0.1f);
    const std::string server = settings().text("game_info_server");
    // With no server in the settings, nothing is asked and the strip is not requested from here.
    if (server.empty()) co_return;

    const HttpReply reply = co_await fetch({server + "getgameinfo.php?gameid=" + GameManager::GameID});
    if (!reply.ok()) co_return log::warning("{}", reply.error);
    log::info("{}", excerpt(reply.body));
    const cofigInfo info = cofigInfo::CreateFromJSON(reply.body);
    log::info("{}", info.state);
    log::info("{}", info.comment);
    // Both values must be 1; a state of 1 with a comment of 0 shows nothing. showHomeAD has a
    // condition of its own: it places the strip only once the home icons have been loaded.
    if (info.state == 1 && info.comment == 1) {
        MoreGameManager::GetInstance().showHomeAD(MoreGameManager::homeStrip,
                                                  MoreGameManager::homeStripParent);
    }
}

}  // namespace sb
