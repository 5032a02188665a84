/*
 * Opens and closes panels and puts the operations in them back as the save has them. Each
 * controller first calls setUp, which binds the return button and settles the level, and later
 * initChildRoot, which reads the records by that level. Closing runs from pressReturn through the
 * virtual close, and perhaps a shrinking tween, to over, which hands control to PanelManager. The
 * closing flag links these steps: pressReturn sets it, over and onDisable clear it, and while it
 * is set further presses are ignored.
 */
#include "scene_ops/closeups/close_up.h"

#include <utility>

#include "core/events/click_binding.h"
#include "core/game/game_manager.h"
#include "core/panels/panel_manager.h"
#include "core/save/records.h"
#include "core/sound/audio_manager.h"
#include "core/util.h"
#include "engine/ui/graphic.h"
#include "scene_ops/operation.h"

namespace sb {

SB_COMPONENT_BASE(CloseUp);
SB_COMPONENT(guiziContl);
SB_COMPONENT(guiziContl_Event);
SB_COMPONENT(Event_guiziContl);

List<Handle<baseGuizi>> savedOperationsUnder(const Object& root) {
    List<Handle<baseGuizi>> operations;
    for (const Object& child : root.children()) {
        const Handle<baseGuizi> operation = child.get<baseGuizi>();
        if (operation && !operation->saveOpenInfoKey.empty()) operations.push_back(operation);
    }
    return operations;
}

void restoreOperations(const Object& root, int level, int scene, bool flattenPopUps) {
    for (const Handle<baseGuizi>& operation : savedOperationsUnder(root)) {
        // The handles were gathered beforehand, so one may be empty by its turn if switching an
        // earlier operation destroyed its object.
        if (!operation) continue;
        Object& object = operation->object();
        const bool open =
            SQLManager::GetOPState(operation->saveOpenInfoKey, level, scene, operation->DefaultValue);
        if (flattenPopUps && operation->isCanClose) {
            // A pop-up is authored at scale 0, and would be there unseen if it were only shown.
            if (!open) object.scale = {};
            // Only a scale of exactly 0 is replaced, so an open pop-up authored at 0.8 keeps its
            // size.
            if (open && object.scale == Vec2{}) object.scale = {1, 1};
        }
        object.setActive(open);
    }
}

void CloseUp::describe(Schema<CloseUp>& schema) {
    schema.field("CallObjName", &CloseUp::CallObjName);
    schema.field("openOverMethod", &CloseUp::openOverMethod);
    schema.field("levelInGame", &CloseUp::levelInGame);
    schema.field("OnEnableReInit", &CloseUp::OnEnableReInit);
    schema.method("Click", &CloseUp::Click);
    schema.method("initChildRoot", &CloseUp::initChildRoot);
}

void CloseUp::setUp(Handle<Object> returnButton) {
    returnBtn = returnButton;
    if (returnBtn) {
        NewEventInterface::AddOnEvent(returnBtn, {this, &CloseUp::Click});
    } else {
        log::error("请设置返回按钮");
    }
    if (levelInGame == 0) levelInGame = GameManager::cur_level;
    isInit = true;
}

void CloseUp::callOtherPanel() {
    if (openOverMethod.empty()) return;
    if (const Handle<Object> panel = PanelManager::GetInstance().GetPanel(CallObjName)) {
        panel->call(openOverMethod);
    } else {
        log::info("没有找到需要调用的物体");
    }
}

void CloseUp::Click(Object& tapped) {
    if (returnBtn == tapped) pressReturn();
}

void CloseUp::pressReturn() {
    // The exchange returns the old value: the first press finds false and closes, a second finds
    // true and does nothing. It comes last so that a press refused by the other tests does not
    // leave closing set.
    if (returnBtn && object().active() && !std::exchange(closing, true)) close();
}

void CloseUp::growRoot(float seconds) {
    // closing is read when the tween ends, so a panel that began to close while growing does not
    // get its button back.
    const auto offerReturn = [this] { Util::SetActive(returnBtn, !closing); };
    tween::scale(root, 1, seconds).ease(Ease::OutBack).onEnd({this, offerReturn});
}

void CloseUp::shrinkRoot(float toScale, float seconds) {
    returnBtn->hide();
    audioManager::playButtonSound();
    tween::scale(root, toScale, seconds).ease(Ease::InBack).onEnd({this, &CloseUp::over});
}

void CloseUp::over() {
    // No longer closing if another panel has hidden this one meanwhile.
    if (std::exchange(closing, false)) PanelManager::GetInstance().goBackFrom(object());
}

void guiziContl::describe(Schema<guiziContl>& schema) {
    schema.field("root", &guiziContl::root);
    schema.field("DontAotoDestory", &guiziContl::DontAotoDestory);
    schema.field("OnEnableAnim", &guiziContl::OnEnableAnim);
    schema.field("OverChangeHelpPage", &guiziContl::OverChangeHelpPage);
}

void guiziContl::onCreate() {
    if (!root) root = object();
    setUp(find("return") ? find("return") : root->find("return"));
    initChildRoot();
    if (OnEnableAnim && (bgImage = get<Graphic>())) bgImage->color = Color::clear;
    if (OverChangeHelpPage != 0) GameManager::changeCurPage(OverChangeHelpPage);
}

void guiziContl::onEnable() {
    if (OnEnableReInit) initChildRoot();
    if (OnEnableAnim) showAnim();
}

void guiziContl::initChildRoot() {
    restoreOperations(root, levelInGame, GameManager::cur_scene, true);
}

void guiziContl::showAnim() {
    fadeBackdrop(0.7f, 2);
    Util::SetActive(returnBtn, false);
    root->scale = {};
    growRoot(0.3f);
}

void guiziContl::close() {
    if (!OnEnableAnim) return over();
    fadeBackdrop(0, 0.2f);
    shrinkRoot(0, 0.2f);
}

void guiziContl::fadeBackdrop(float alpha, float seconds) {
    // Opening fades for 2 seconds, so a panel closed after 1 still has that fade running, and it
    // would go on changing the alpha against the new one.
    backdropFade.kill();
    if (bgImage) backdropFade = tween::fade(*bgImage, alpha, seconds);
}

void guiziContl_Event::onStart() {
    root = object();
    setUp(find("return"));
    callOtherPanel();
    initChildRoot();
}

void guiziContl_Event::onEnable() {
    // onEnable can run before onStart has called setUp; until then levelInGame may still be 0 and
    // would name the wrong records.
    if (isInit && OnEnableReInit) initChildRoot();
}

void guiziContl_Event::initChildRoot() {
    restoreOperations(object(), levelInGame, 0, true);
}

void Event_guiziContl::describe(Schema<Event_guiziContl>& schema) {
    schema.child("root", &Event_guiziContl::root);
    schema.child("return", &Event_guiziContl::returnBtn);
    schema.field("isScaleZero", &Event_guiziContl::isScaleZero);
}

void Event_guiziContl::onCreate() {
    returnBtn->hide();
    if (!isScaleZero) root->scale = {};
    setUp(returnBtn);
    callOtherPanel();
    initChildRoot();
}

void Event_guiziContl::onEnable() {
    PanelManager::isUiShow = true;
    if (OnEnableReInit) initChildRoot();
    growRoot(GameManager::sceneAnimTime);
}

void Event_guiziContl::onDisable() {
    // Without the base call, a panel hidden halfway through closing would keep closing set and
    // ignore pressReturn when shown again.
    CloseUp::onDisable();
    PanelManager::isUiShow = false;
}

void Event_guiziContl::initChildRoot() {
    // Set before the restore, so that an operation shown by it already finds the flag.
    for (baseGuizi& operation : savedOperationsUnder(root)) operation.isItemPanelShow = true;
    restoreOperations(root, levelInGame, 0, false);
}

void Event_guiziContl::close() {
    // Even with isScaleZero this goes through shrinkRoot, for the button sound and the call to
    // over: scale 1 in 0 seconds leaves the root at full size.
    isScaleZero ? shrinkRoot(1, 0) : shrinkRoot(0, 0.2f);
}

}  // namespace sb
