/*
 * Sets up the level overlay, wires its buttons and runs two timed movements: the settings bar that
 * tucks itself away and the video prompt that comes and goes. Creation binds the buttons and then
 * fills the hint page lists in GameManager, whose signal updates the page count shown here. After
 * that, onFrame counts down the settings bar, while the prompt is driven by delayed calls to
 * timer, each of which arranges the next once its slide has ended.
 */
#include "core/hud/hud.h"

#include "core/events/click_binding.h"
#include "core/game/game_manager.h"
#include "core/level/level_manager.h"
#include "core/panels/panel_manager.h"
#include "core/sound/audio_manager.h"
#include "core/text/text_tables.h"
#include "core/util.h"
#include "engine/base/clock.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "engine/ui/forecast.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace sb {

SB_COMPONENT(uiManager);

List<std::string> enumNames(itemRootState) {
    // The names follow the order of the enumerators and must be kept in step with them.
    return {"最右", "右下角"};
}

void uiManager::describe(Schema<uiManager>& schema) {
    schema.child("mask/root", &uiManager::root);
    schema.child("mask/root2", &uiManager::root2);
    schema.child("Button_setting", &uiManager::setting_btn);
    schema.child("itemRoot", &uiManager::itemRootShow);
    schema.child("itemRoot/root/Viewport/root", &uiManager::itemRoot);
    schema.child("item", &uiManager::itemClone);
    schema.child("look", &uiManager::lookBtn);
    schema.child("Button_task", &uiManager::btn_task);
    schema.field("beibao", &uiManager::beibao);
    schema.field("openBeibao", &uiManager::openBeibao);
    schema.field("go_homeBtn", &uiManager::go_homeBtn);
    schema.field("WatchVideo", &uiManager::WatchVideo);
    schema.field("showVideoTime", &uiManager::showVideoTime);
    schema.field("hideVideoTime", &uiManager::hideVideoTime);
    schema.field("showBuyPageCountText", &uiManager::showBuyPageCountText);
    schema.field("zhiOBJ", &uiManager::zhiOBJ);
    schema.field("_item_State", &uiManager::_item_State);
    schema.field("itemRootHeidPos", &uiManager::itemRootHeidPos);
    schema.field("itemRootShowPos", &uiManager::itemRootShowPos);
    // Methods are registered by name. waitForPrompt asks for "timer" as a string, so renaming it
    // here alone would stop the prompt.
    schema.method("timer", &uiManager::timer);
    schema.method("showLookItem", &uiManager::showLookItem);
    schema.method("hasEvent", &uiManager::hasEvent);
    schema.method("closePanel", &uiManager::closePanel);
}

void uiManager::onCreate() {
    // At the right edge these positions replace those from scene data; the bar then travels 153.23
    // units between them. The other state keeps the scene's values.
    if (_item_State == itemRootState::最右) {
        itemRootHeidPos = {641, 10.475f};
        itemRootShowPos = {487.77f, 10.475f};
    }
    instance = this;
    bindButtons();
    if (const Handle<ScrollView> bar = barScroll()) bar->changed.add({this, [this] { showScrollCues(); }});
    if (GameManager::cur_level == 0) {
        for (const char* path :
             {"Button_setting", "mask/root", "mask/root2", "Button_help", "Button_vedio"}) {
            Util::SetActive(find(path), false);
        }
    }
    // The settings bar starts out and tucks itself away; until then its own home button stands in for the
    // column's, which would otherwise show a second home button below it.
    if (GameManager::cur_level != 0 && GameManager::cur_level != GameManager::frontEnd)
        Util::SetActive(go_homeBtn, false);
    // 300 is also the default for a missing value, so the "time" object appears only once another
    // number, such as 299, has been stored.
    if (GameManager::cur_level == 1 && prefs().getInt("g1_showDJS", 300) != 300)
        Util::SetActive(find("time"), true);

    GameManager& game = GameManager::GetInstance();
    const auto upDatabuyPageShow = [this, &game] {
        if (showBuyPageCountText) showBuyPageCountText->text = std::to_string(game.buyPageCount.size());
    };
    // The listener is added before SetbuyPageCount raises the signal, so that first signal already
    // fills in the text.
    pageCountListener = game.AddEvent_buyPage({this, upDatabuyPageShow});
    game.setHaveOverPage();
    game.SetbuyPageCount();
}

void uiManager::onDestroy() {
    // The listener refers to this component, so it must not stay registered after the component is
    // gone.
    GameManager::GetInstance().DeleEvent_buyPage(pageCountListener);
    // An empty list withdraws the viewers announced under "items".
    forecast().expect({}, "items");
}

void uiManager::bindButtons() {
    // A missing button is skipped, so one set of bindings serves overlays that lack some of them.
    // The click sound plays before the action.
    const auto bind = [this](Handle<Object> button, std::function<void()> action) {
        const auto click = [action] {
            audioManager::playButtonSound();
            action();
        };
        if (button) NewEventInterface::AddOnEvent(button, {this, click});
    };
    const auto opens = [this](const char* panel) {
        return [=, this] { PanelManager::LoadOther(panel, object()); };
    };

    bind(find("Button_help"), GameManager::reqHelp);
    for (const Handle<Object>& home : {find("mask/root/Button_home"), go_homeBtn}) {
        bind(home, [] { GameManager::goHome("office"); });
    }
    bind(find("mask/root/Button_dianzan"), [this] {
        // Restarts the ten seconds, so that the bar does not slide away just after this press.
        showTime = 0;
        GameManager::goToPJ();
    });
    bind(find("mask/root2/more_game"), GameManager::moGame);
    for (const Handle<Object>& bag : {beibao, openBeibao, itemRootShow->find("huiqu")}) {
        bind(bag, [this] { showInventory(); });
    }
    bind(itemRootShow->find("more_above"), [this] { scrollBar(-1); });
    bind(itemRootShow->find("more_below"), [this] { scrollBar(1); });
    bind(find("mask/root2/Button_voice"), opens("Prefabs/public/voicePanel"));
    bind(find("mask/root2/chenjiu"), opens("Prefabs/public/CJPanel"));
    bind(setting_btn, opens("Prefabs/public/setingPanel"));
    // The empty action still gives the button its click sound.
    bind(find("Button_vedio/Button"), [] {});
    bind(find("mask/root/shouqi"), [this] { hideSetting(); });
    bind(lookBtn, [this] {
        // The selection is read at each click, not when the button is bound; with nothing selected
        // the click does nothing more.
        const std::string item = gameSceneManager::instance->selectedItem();
        if (!item.empty()) showLookItem(item);
    });
    bind(btn_task, [this] { openTasks(); });
    bind(find("Button_buyhelp"), [this] { openReadablePages(); });
    bind(WatchVideo, [this] { timer(); });
}

void uiManager::openTasks() {
    btn_task->find("1")->show();
    btn_task->find("2")->hide();
    PanelManager::LoadOther("Prefabs/public/taskPanel", object());
}

void uiManager::openReadablePages() {
    // The list is empty when the page maximum is 0, as before any level has set it. A message then
    // takes the place of the panel.
    if (GameManager::GetInstance().buyPageCount.empty()) {
        GameManager::showMessage(otherInfo::getInfo(26), otherInfo::getInfo(335));
    } else {
        PanelManager::LoadOther("help/helpPanel_buy", object());
    }
}

void uiManager::onFrame() {
    if (!isShowSetting || GameManager::cur_level == GameManager::frontEnd || GameManager::cur_level == 0)
        return;
    // The count starts at 8.5, so the bar first leaves after 1.5 seconds of frames. On the title
    // screen, in the office and at level 0 it does not run at all.
    showTime += gameClock().frameTime();
    if (showTime >= 10) hideSetting();
}

void uiManager::hideSetting() {
    // Cleared at once, so that onFrame does not start the slide again while it is under way.
    isShowSetting = false;
    showTime = 0;
    // The settings and home buttons return only when this half-second slide is over, so they do
    // not show beside the bar's own buttons.
    tween::moveX(root, -550, 0.5f).onComplete({this, [this] {
                                                   Util::SetActive(setting_btn, true);
                                                   Util::SetActive(go_homeBtn, true);
                                               }});
    tween::moveY(root2, 388, 0.5f);
}

void uiManager::onStart() {
    // The prompt is optional; without it no call to timer is ever scheduled from here.
    if (WatchVideo) waitForPrompt(showVideoTime);
}

void uiManager::waitForPrompt(int seconds) {
    // Drops the call still waiting. A click on the prompt also runs timer, and without this the
    // old call would toggle the prompt again too early.
    cancelCalls();
    callLater("timer", static_cast<float>(seconds));
}

void uiManager::timer() {
    // Whether the prompt is active decides the direction: a hidden one slides to 263 and stays
    // `hideVideoTime` seconds, a visible one slides to 359 and stays away `showVideoTime` seconds.
    // The wait starts after the 0.3-second slide, so a full round takes 0.6 seconds more than the
    // two waits.
    if (!WatchVideo->active()) {
        WatchVideo->show();
        tween::moveY(WatchVideo, 263, 0.3f).ease(Ease::OutBack).onComplete({this, [this] {
                                                                                waitForPrompt(hideVideoTime);
                                                                            }});
        return;
    }
    // Hiding waits for the end of the slide; done earlier, it would cut the movement off and make
    // the next call take the prompt for a hidden one.
    const auto putAway = [this] {
        WatchVideo->hide();
        waitForPrompt(showVideoTime);
    };
    tween::moveY(WatchVideo, 359, 0.3f).ease(Ease::InBack).onComplete({this, putAway});
}

}  // namespace sb
