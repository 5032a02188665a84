/*
 * Carries a finished operation through to its effects: saved flags, objects closed and opened,
 * items taken and given, hotspots, cabinets, sound and hint page. `OtherCheck` runs these steps in
 * a fixed order, and where two of its lists name the same target the later step wins. Most steps
 * write the saved record and also change what is on screen, so the record and the live scene stay
 * in step. Pop-ups grow and shrink by tweens, whose callbacks finish the work after the call has
 * returned. `check` tests the same texts beforehand with the same parsers.
 */
#include "core/game/game_manager.h"
#include "core/level/level_manager.h"
#include "core/save/records.h"
#include "core/sound/audio_manager.h"
#include "core/time/timers.h"
#include "core/util.h"
#include "engine/audio/audio.h"
#include "engine/base/strings.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "scene_ops/operation.h"
#include "scene_ops/operation_specs.h"
#include "scene_ops/views/scene_view.h"

namespace sb {
namespace {

// For texts that must parse: a bad one ends in `fail`, which is relied on not to return, since the
// optional is read right after. `saveFlag` is more lenient and skips a text that gives no flag.
template <class T>
T wellFormed(const std::optional<T>& parsed, const std::string& text) {
    if (!parsed) fail("\"{}\" is malformed", text);
    return *parsed;
}

// An object without a Graphic has no backdrop to fade and is left as it is, so callers need not
// test for one.
void fadeIfDrawn(Object& object, float alpha, float seconds) {
    if (const Handle<Graphic> backdrop = object.get<Graphic>()) tween::fade(*backdrop, alpha, seconds);
}

}  // namespace

void baseGuizi::OtherCheck() {
    clearPending();

    saveFlag(CallOverMethodString, 1);
    // "0" stands for no flag to clear here, so flag 0 of the own scene cannot be cleared by the
    // bare text "0"; "3,0" still reaches flag 0 of scene 3.
    if (CallOverChange_flase_value_index != "0") saveFlag(CallOverChange_flase_value_index, 0);
    if (const auto flag = parseFlagOfAnyLevel(overChangeValue_inOtherScene)) {
        SQLManager::SaveOverGuiZi(flag->place.level, flag->place.scene, flag->index, 1);
    }

    // Closing comes before opening, so an object named in both lists ends up shown.
    closeAll(完成后要关闭的物体列表);
    op1();

    // An item may never have been taken, as a card read where it hangs, or have fewer uses left than the list
    // names it: then there is nothing more to take away.
    for (const std::string& item : overDesotryItemNameList) {
        // The inventory is asked again for each entry: a name listed twice takes two uses, but
        // only one if the first use removed the item.
        if (SQLManager::GetInventory().contains(item)) gameSceneManager::instance->useItem(item, true);
    }
    for (const std::string& item : overGetItemNameList) gameSceneManager::instance->getItem({}, item, 1);

    // Off first, then on: a hotspot in both lists ends switched on.
    switchHotspots(Overed_Dont_Open_guizi_stringList, false);
    switchHotspots(Overed_Open_guizi_stringList, true);

    if (over_Aoto_close) {
        // A time of 0 means the default of 0.3 seconds, and the default is kept in the field.
        if (over_Aoto_time == 0) over_Aoto_time = 0.3f;
        timerManager::addTimer(over_Aoto_time, {this, &baseGuizi::aotoClose});
    }
    OverEvent();
    if (完成后是否隐藏自己) hideItself();

    // The own closed state was written by `hideItself` above, so a list entry with the same key,
    // scene and level overrides it. Closing comes second here, so a key in both lists ends closed,
    // unlike the objects and hotspots above.
    saveOpenStates(OverOpenOtherGUiziChildList, true);
    saveOpenStates(OverCloseOtherGUiziChildList, false);
    switchCabinet(guiziPath, true);
    switchCabinet(Over_close_guiziPath, false);

    if (OPOverAudio) audioManager::playNamedOrCabinet(OPOverVoiceName);
    if (OverChangeHelpPage != 0) markPage(OverChangeHelpPage);
}

void baseGuizi::markPage(int page) const {
    GameManager::markPage(LevelInGame, page);
}

// The level is always the own one, even if the text has three parts. In level 2, scene 5, the text
// "12" writes flag 12 of scene 5, and "9,3,12" writes flag 12 of scene 3, still in level 2.
void baseGuizi::saveFlag(const std::string& text, int value) {
    const auto flag = parseFlag(text, {LevelInGame, sceneInGame});
    if (!flag) return;
    SQLManager::SaveOverGuiZi(flag->place.level, flag->place.scene, flag->index, value);
    if (!contains(text, ",")) log::info("save: ---{}", flag->index);
}

// The key comes from the target, but level and scene come from this operation. A target flagged
// `isItemPanelShow` is filed under scene 0 instead. Objects without an operation or without a key
// leave no record.
void baseGuizi::saveOpenStateOf(const Object& target, bool open) {
    const Handle<baseGuizi> other = target.get<baseGuizi>();
    if (!other || other->saveOpenInfoKey.empty()) return;
    SQLManager::ChangeOPState(other->saveOpenInfoKey, LevelInGame, other->isItemPanelShow ? 0 : sceneInGame,
                              open);
}

void baseGuizi::saveOwnStateClosed() {
    if (!saveOpenInfoKey.empty()) SQLManager::ChangeOPState(saveOpenInfoKey, LevelInGame, sceneInGame, false);
}

void baseGuizi::closeAll(const List<Handle<Object>>& targets) {
    // A copy, here and in `op1`: the hooks of what is shown or hidden may change the list.
    for (const Handle<Object>& target : List(targets)) {
        if (!target) continue;
        saveOpenStateOf(target, false);
        target->hide();
    }
}

void baseGuizi::op1() {
    for (const Handle<Object>& target : List(完成后要打开的物体列表)) {
        if (!target) continue;
        // Only closable pop-ups grow in; anything else appears at once in `finishOpening`. The
        // scale is set to zero before the object is shown, so it is not seen at full size first.
        if (const auto popUp = target->get<baseGuizi>();
            popUp && (popUp->isCanClose || popUp->closeBtnClose)) {
            const Handle<Object> heldBack = popUp->closeBtnClose ? popUp->closeBtn : Handle<Object>();
            target->scale = {};
            growIn(target, heldBack);
        }
        finishOpening(target);
    }
}

// The backdrop starts clear while the object grows for 0.3 seconds, then fades to 0.6 over another
// 0.2. The held-back button returns only when the growth ends, so it cannot be tapped before that.
// An empty handle means that no button waits.
void baseGuizi::growIn(Object& target, Handle<Object> heldBack) {
    const auto arrived = [&target, heldBack] {
        fadeIfDrawn(target, 0.6f, 0.2f);
        Util::SetActive(heldBack, true);
    };
    Util::SetActive(heldBack, false);
    fadeIfDrawn(target, 0, 0);
    tween::scale(target, 1, 0.3f).ease(Ease::OutBack).onComplete({&target, arrived});
}

void baseGuizi::finishOpening(Object& target) {
    const Handle<baseGuizi> other = target.get<baseGuizi>();
    if (other && other->playAudio) audioManager::playNamedOrCabinet(other->openVoice);
    // The open record must precede `show`: an object may close itself again as it is shown and
    // record that, as `ItemGate` does, and a later write here would overwrite it.
    saveOpenStateOf(target, true);
    target.show();
}

// Each text begins with the button number. In level 2, scene 5, "4" means button 4 there, while
// "4,3,1" means button 4 of scene 3 in level 1. The change is always recorded, and is applied to a
// view only if one is found.
void baseGuizi::switchHotspots(const List<std::string>& hotspots, bool on) {
    for (const std::string& text : hotspots) {
        const auto [place, button] = wellFormed(parseName(text, {LevelInGame, sceneInGame}), text);
        (on ? SQLManager::addCanOpenName : SQLManager::addDontCanOpenName)(button, place.scene, place.level);
        const Handle<Object> view =
            gameSceneManager::instance->FindGlobalOBJ(fmt::format("scene{}", place.scene));
        // The view is looked up by scene number alone, so without the level test a text for scene
        // 3 of another level would switch a button in this level's scene 3.
        if (view && place.level == GameManager::GetCurLevel()) {
            view->get<scenePanel_common>()->opBtnSetActive(toInt(button), on);
        }
    }
}

// Writes records only; an object that is already on screen does not change.
void baseGuizi::saveOpenStates(const List<std::string>& operations, bool open) {
    for (const std::string& text : operations) {
        const auto [place, key] = wellFormed(parseName(text, {LevelInGame, sceneInGame}), text);
        SQLManager::ChangeOPState(key, place.level, place.scene, open);
    }
}

// The record is filed under the number after the slash, so "folder/12" saves cabinet 12, while the
// whole path is passed on for the object in the scene. An empty path means there is no cabinet to
// switch.
void baseGuizi::switchCabinet(const std::string& path, bool open) {
    if (path.empty()) return;
    SQLManager::ChangeGuiZiState(wellFormed(parseCabinet(path), path), LevelInGame, sceneInGame, open);
    chengeSceneOBJState(path, open);
}

void baseGuizi::hideItself() {
    // Recorded before the shrinking starts, so the saved state does not wait for the tween.
    saveOwnStateClosed();
    if (isCanClose) {
        shrinkAway({&object(), &Object::hide});
    } else {
        object().hide();
    }
}

// The backdrop is clear after 0.25 seconds, just before the scale reaches zero at 0.3 and `gone`
// runs. The object keeps its zero scale afterwards, so showing it again also needs the scale
// restored, as `growIn` does.
void baseGuizi::shrinkAway(Callback<> gone) {
    tween::scale(object(), 0, 0.3f).ease(Ease::InBack).onComplete(std::move(gone));
    fadeIfDrawn(object(), 0, 0.25f);
}

void baseGuizi::Click_base(Object& tapped) {
    if (closeBtnClose) Util::SetActive(closeBtn, false);
    if (tapped != object()) return;
    // Unlike in `hideItself`, the closed state is recorded only once the tween has ended.
    const auto gone = [this] {
        object().hide();
        saveOwnStateClosed();
    };
    shrinkAway({this, gone});
}

void baseGuizi::check(ContentReport& report) const {
    const auto require = [&](const std::string& text, bool parses) {
        report.require(parses, fmt::format("\"{}\" is malformed", text));
    };
    // An empty place is enough for these parsers, because only the form of the text is tested and
    // not where it points.
    for (const std::string& flag : checkStringList) require(flag, parseFlag(flag, {}).has_value());
    for (const std::string& flag : {CallOverMethodString, CallOverChange_flase_value_index}) {
        require(flag, flag.empty() || parseFlag(flag, {}));
    }
    require(overChangeValue_inOtherScene,
            overChangeValue_inOtherScene.empty() || parseFlagOfAnyLevel(overChangeValue_inOtherScene));
    for (const auto* hotspots : {&Overed_Dont_Open_guizi_stringList, &Overed_Open_guizi_stringList}) {
        // A hotspot's name must also be a number, since `switchHotspots` converts it for the view.
        for (const std::string& text : *hotspots)
            require(text, parseName(text, {}) && parseInt(split(text, ',')[0]));
    }
    for (const auto* operations : {&OverOpenOtherGUiziChildList, &OverCloseOtherGUiziChildList}) {
        for (const std::string& text : *operations) require(text, parseName(text, {}).has_value());
    }
    for (const std::string& path : {guiziPath, Over_close_guiziPath})
        require(path, path.empty() || parseCabinet(path));
    for (const std::string& sound : {openVoice, OPOverVoiceName}) {
        report.require(sound.empty() || audio().hasClip("music/" + sound),
                       "there is no sound \"" + sound + "\"");
    }
    report.require(isCheck || checkStringList.empty(), "has prerequisites that count only with isCheck");
}

}  // namespace sb
