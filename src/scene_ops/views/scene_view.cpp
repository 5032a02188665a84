/*
 * Runs one view of a level: it ties hot-spots and ways out to the panels they open, and dresses
 * the view from the save. onCreate settles `root`, under which the later steps search; onEnable
 * publishes the scene number, tells the forecast which panels may follow and fades a black cover
 * away. onStart binds the taps and then calls initData, which replays the saved records onto the
 * objects. Hot-spots count from 1 in object names and number lists but from 0 in `btns`, so the
 * code converts at each crossing.
 */
#include "scene_ops/views/scene_view.h"

#include <utility>

#include "core/events/click_binding.h"
#include "core/game/game_manager.h"
#include "core/level/level_manager.h"
#include "core/save/records.h"
#include "core/save/save_store.h"
#include "core/time/timers.h"
#include "engine/base/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/forecast.h"
#include "engine/ui/image.h"
#include "scene_ops/machines/placements.h"
#include "scene_ops/machines/tied_lid.h"
#include "scene_ops/slots/slot_text.h"

namespace sb {
namespace {

// A missing group gives an empty list, so a view may lack any of the groups that initData loops
// over.
List<Handle<Object>> childrenOf(Handle<Object> group) {
    return group ? group->children() : List<Handle<Object>>();
}

// The index counts from 0 and the name from 1: scene 3 with index 0 gives "s3_guizi1". onStart and
// the forecast both build the name here, so they agree on it.
std::string closeUpName(int scene, int hotspotIndex) {
    return fmt::format("s{}_guizi{}", scene, hotspotIndex + 1);
}

/// The view itself is among them, so that it stays ready while a close-up hides it.
void expectPanelsOf(const scenePanel_common& view) {
    const std::string folder = gameSceneManager::panelFolder();
    List<std::string> panels{folder + view.object().name};
    for (int i = 0; i < view.btns.size(); ++i) panels.push_back(folder + closeUpName(view.Cur_scene, i));
    for (const std::string& name : view.changeSceneName) panels.push_back(folder + name);
    forecast().expect(std::move(panels));
}

void hideTakenItems(Handle<Object> group) {
    for (Object& item : childrenOf(group)) {
        // This sets both ways: an item without a record in this level is shown again, not just
        // left alone.
        item.setActive(!SQLManager::GetGetItemState(item.name, GameManager::cur_level));
    }
}

}  // namespace

SB_COMPONENT(scenePanel_common);

void scenePanel_common::describe(Schema<scenePanel_common>& schema) {
    using View = scenePanel_common;
    schema.field("Cur_scene", &View::Cur_scene);
    schema.field("root", &View::root);
    schema.field("btns", &View::btns);
    schema.field("changeSceneBtns", &View::changeSceneBtns);
    schema.field("changeSceneName", &View::changeSceneName);
    schema.field("noEventList", &View::noEventList);
    schema.field("TheDoor", &View::TheDoor);
    schema.field("nextLevel", &View::nextLevel);
    schema.child("mask", &View::maskObj);
    schema.method("initData", &View::initData);
    schema.method("changeOpenGuizi", &View::changeOpenGuizi);
    schema.method("changeDontOpenGuizi", &View::changeDontOpenGuizi);
    schema.method("ChangeValueToTrue", &View::ChangeValueToTrue);
    schema.method("ChangeValueToFlase", &View::ChangeValueToFlase);
    schema.method("openMask", &View::openMask);
    schema.method("Click_ChangeScene", &View::Click_ChangeScene);
}

void scenePanel_common::check(ContentReport& report) const {
    for (int i = 0; i < btns.size(); ++i) {
        report.require(static_cast<bool>(hotspotAt(i)), fmt::format("has no hot-spot {}", i + 1));
    }
    report.require(changeSceneBtns.size() == changeSceneName.size(),
                   "needs one changeSceneName for each button");
}

Handle<Object> scenePanel_common::hotspotAt(int index) const {
    // An empty entry of `btns` still stands for a hot-spot, found by name: index 2 looks for
    // "btn_3". `root` may be unset if this runs before onCreate, hence the fallback to the view's
    // own object. The index must lie within `btns`.
    return btns[index] ? btns[index] : (root ? *root : object()).find(fmt::format("btn_{}", index + 1));
}

void scenePanel_common::onCreate() {
    // bindOpener later compares `root` with the view's own object, so this default also decides
    // how taps are bound.
    if (!root) root = object();
    gameSceneManager::instance->registerGlobalOBJ(object().name, object());
}

void scenePanel_common::onEnable() {
    GameManager::cur_scene = Cur_scene;
    GameManager::SetCurScene(Cur_scene);
    expectPanelsOf(*this);
    maskObj->show();
    if (const Handle<Graphic> cover = maskObj->get<Graphic>()) {
        cover->color = Color::black;
        // The fade is kept in maskFade so that onDisable can stop it; if it runs to its end, it
        // hides the cover.
        maskFade = tween::fade(*cover, 0, 1).onComplete({maskObj.orNull(), &Object::hide});
    }
}

void scenePanel_common::onDisable() {
    maskFade.kill();
    // A fade cut short would leave the cover half transparent, so it is made opaque again.
    if (const Handle<Image> cover = maskObj->get<Image>()) cover->color.a = 1;
}

void scenePanel_common::onStart() {
    for (int i = 0; i < btns.size(); ++i) {
        // The object found by name is written back, because the noEventList loop below reads
        // `btns` directly. A hot-spot that cannot be found ends the whole start, before the ways
        // out, the saved state and the door are handled.
        btns[i] = hotspotAt(i);
        if (!btns[i]) return log::error("请设置按钮");
        // The door opens no close-up; it gets its own handler at the end of onStart.
        if (btns[i] != TheDoor) bindOpener(btns[i], closeUpName(Cur_scene, i), false);
    }
    for (int i = 0; i < changeSceneBtns.size(); ++i) {
        if (changeSceneBtns[i] && changeSceneName.hasIndex(i)) {
            bindOpener(changeSceneBtns[i], changeSceneName[i], true);
        } else {
            log::error("{} lacks the button or the name of way out {}", path(), i + 1);
        }
    }
    if (const Handle<Image> cover = maskObj->get<Image>()) cover->hit = false;
    initData();

    // This has to follow the binding loop, since it takes away what that loop attached. With "2,5"
    // the second and fifth hot-spots lose their tap handling but stay as visible as they were. An
    // entry that is no number becomes index -1 and is reported.
    for (const std::string& entry : split(noEventList, ',')) {
        if (entry.empty()) continue;
        const int index = parseInt(entry).value_or(0) - 1;
        if (!btns.hasIndex(index)) {
            log::error("{} has no hot-spot {}", path(), entry);
            continue;
        }
        if (const auto button = btns[index]->get<Button>()) button->remove();
        if (const auto binding = btns[index]->get<NewEventInterface>()) binding->remove();
    }
    if (TheDoor) NewEventInterface::AddOnEvent(TheDoor, {this, &scenePanel_common::leaveLevel});
}

void scenePanel_common::bindOpener(Object& button, const std::string& panel, bool hidesView) {
    // A view with a root of its own can be dragged, and a button lets the drag pass.
    const bool asButton = root != object();
    // Both values are captured by copy, because the tap comes long after the references passed in
    // have gone.
    const auto open = [panel, hidesView] {
        gameSceneManager::instance->showPanel(panel, hidesView, hidesView);
    };
    NewEventInterface::bindTap(button, {this, open}, asButton);
    if (asButton) button.get<Button>()->pressTint = false;
}

void scenePanel_common::leaveLevel() {
    // exchange sets the flag and returns its former value, so a second tap on the door stops here
    // and passLevel runs once.
    if (std::exchange(left, true)) return;
    // Zero stands for the following level: in level 4 it becomes 5.
    if (nextLevel == 0) nextLevel = GameManager::cur_level + 1;
    GameManager::passLevel(nextLevel);
}

// Objects are matched to their records by name, level and scene, so renaming a cabinet, an item or
// a group of parts or slots cuts it off from what was saved. Running it again applies the records
// afresh.
void scenePanel_common::initData() {
    const int level = GameManager::cur_level;
    for (Object& cabinet : childrenOf(root->find("openGuiziRoot"))) {
        cabinet.setActive(SQLManager::GetGuiZiState(cabinet.name, level, Cur_scene) > 0);
        hideTakenItems(cabinet);
    }
    hideTakenItems(root->find("getItemRoot"));
    if (const Handle<Object> mirror = root->find("pingZiRoot")) showPlacedItems(*mirror, level, Cur_scene);
    for (Object& parts : childrenOf(root->find("partsRoot"))) {
        showForms(parts, SQLManager::GetOtherInfo(parts.name, "", level, Cur_scene));
    }
    for (Object& slots : childrenOf(root->find("slotRoot"))) {
        // The group's name is the key, and its children are the row of slots in the order of the
        // saved entries.
        restoreSlots(slots.children(), SQLManager::GetPutItemState_canGet(slots.name, level, Cur_scene, ""));
    }
    changeOpenGuizi(SQLManager::GetAllCanOpenName(level, Cur_scene));
    // This list comes last, so a hot-spot named in it ends up off whatever the call before it did.
    changeDontOpenGuizi(SQLManager::GetAllDontCanOpenName(level, Cur_scene));
}

void scenePanel_common::changeDontOpenGuizi(const std::string& list) {
    log::info("{}", list);
    switchButtons(list, false);
}

void scenePanel_common::switchButtons(const std::string& list, bool on) {
    // Without a record the buttons keep the state they have in the scene.
    if (list == SQLiteTT::missing) return;
    for (const std::string& entry : split(list, ',')) {
        // Text that is no number turns into 0, which opBtnSetActive reports and ignores.
        if (!entry.empty()) opBtnSetActive(parseInt(entry).value_or(0), on);
    }
}

void scenePanel_common::opBtnSetActive(int number, bool active) {
    if (number < 1 || number > btns.size()) return log::error("{} has no hot-spot {}", path(), number);
    // The number counts from 1, so 1 reaches index 0 and the size of `btns` is still valid.
    hotspotAt(number - 1)->setActive(active);
}

void scenePanel_common::saveFlag(int index, bool value) {
    // The save is written before changeValueEvent is called, so whatever that reaches can already
    // read the new value.
    SQLManager::SaveOverGuiZi(GameManager::cur_level, Cur_scene, index, value);
    changeValueEvent(index, value);
}

void scenePanel_common::openMask() {
    maskObj->show();
    timerManager::addTimer(0.3f, {maskObj.orNull(), &Object::hide});
}

std::string scenePanel_common::GetItemIndex(const std::string& text) {
    const List<std::string> fields = split(text, '_');
    // The second field is returned: "s1_guizi7_2" gives "guizi7". Text without an underscore comes
    // back whole.
    return fields.size() > 1 ? fields[1] : text;
}

}  // namespace sb
