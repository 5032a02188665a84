// The two machines that take the disc. Both change their saved state at the tap, and only show it later.

#include "core/events/click_binding.h"
#include "core/game/game_manager.h"
#include "core/save/records.h"
#include "core/sound/audio_manager.h"
#include "core/time/timers.h"
#include "scene_ops/items/item_moves.h"
#include "scene_ops/items/item_pictures.h"
#include "scene_ops/machines/hand_over.h"

namespace sb {
namespace {

const std::string disc = "g5_guandie";
const std::string tool = "g5_gongju";

}  // namespace

/// The fields that both machines have.
class DiscMachine : public baseGuizi {
public:
    static void describe(Schema<DiscMachine>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("what the machine holds");
        schema.child("itemRoot", &DiscMachine::itemRoot);
        schema.field("saveKeyInfo", &DiscMachine::saveKeyInfo);
        schema.field("openOrCloseVoice", &DiscMachine::openOrCloseVoice);
        schema.field("VoiceName", &DiscMachine::VoiceName);
        schema.field("useList", &DiscMachine::useList);
    }

protected:
    /// Sends the selected item in, and saves it as the machine's state.
    void takeIn(const Object& hotspot, const std::string& item) {
        if (const Handle<Object> origin = childNamed(itemRoot, item)) origin->hide();
        sendSelectedItemTo(hotspot);
        SetOtherInfo(saveKeyInfo, item);
    }

    Handle<Object> itemRoot;  ///< Where the items fly from.
    std::string saveKeyInfo;  ///< The name of the saved state.

private:
    // These have no effect.
    bool openOrCloseVoice = false;
    std::string VoiceName;
    std::string useList;
};
SB_COMPONENT_BASE(DiscMachine);

/// Swaps the disc for the tool and back, any number of times. Its state is the item that was put in, or,
/// while it is empty, which of the two it takes next.
class g5_zhihuan final : public DiscMachine {
public:
    static void describe(Schema<g5_zhihuan>& schema) {
        schema.child("showRoot", &g5_zhihuan::itemshowRoot);
        schema.child("itemBG", &g5_zhihuan::itemBG);
        schema.child("clickRoot", &g5_zhihuan::clickRoot);
        schema.optionalChild("putGD", &g5_zhihuan::putGD);
        schema.field("openBtn", &g5_zhihuan::openBtn);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        for (const char* name : {"itemRoot", "showRoot", "clickRoot"}) {
            if (const Handle<Object> row = find(name)) requirePictures(report, row, {disc, tool});
        }
    }

private:
    static constexpr const char* takesDisc = "-1";
    static constexpr const char* takesTool = "1";
    static constexpr float discLingers = 0.5f;

    static std::string getChangeItemName(const std::string& oldName) {
        return oldName == tool ? disc : oldName == disc ? tool : "";
    }

    void onStart() override {
        for (const std::string& item : {disc, tool}) {
            NewEventInterface::AddOnEvent(childNamed(clickRoot, item), {this, &g5_zhihuan::Click});
        }
        open();
    }

    std::string state() const { return GetOtherInfo(saveKeyInfo, takesDisc); }

    /// Shows the saved state.
    void open() {
        const std::string text = state();
        const std::string waiting = getChangeItemName(text);
        log::info("{}", text);
        if (!waiting.empty()) log::info("{}", waiting);
        showOnly(itemRoot, {});
        showOnly(itemshowRoot, waiting);
        if (text.empty()) return;
        const bool toolSide = text == disc || text == takesTool;
        itemBG->setActive(!toolSide);
        childNamed(clickRoot, toolSide ? tool : disc)->show();
    }

    void Click(Object& hotspot) {
        const std::string waiting = getChangeItemName(state());
        if (!waiting.empty()) return give(waiting);
        if (selectedItem() != hotspot.name) return;
        takeIn(hotspot, hotspot.name);
        markPage(hotspot.name == disc ? 17 : 54);
        timerManager::addTimer(flyInSeconds, {this, [this, item = hotspot.name] { op11(item); }});
    }

    void give(const std::string& item) {
        log::info("{}", state());
        giveBack(childNamed(itemRoot, item), item);
        markPage(item == disc ? 55 : 18);
        SetOtherInfo(saveKeyInfo, item == disc ? takesDisc : takesTool);
        open();
    }

    /// The item that was put in lands.
    void op11(const std::string& item) {
        const Handle<Object> picture = childNamed(itemshowRoot, item);
        picture->show();
        const auto hideDisc = [this, picture] { picture->setActive(state() == tool && picture->active()); };
        if (item == disc) timerManager::addTimer(discLingers, {this, hideDisc});
        popIn(picture, {this, &g5_zhihuan::open});
    }

    Handle<Object> itemshowRoot;    ///< The pictures of the two items.
    Handle<Object> itemBG;          ///< Shown while the disc's side is in use.
    Handle<Object> clickRoot;       ///< A hot-spot for each item. Both may come to be shown.
    Handle<Object> putGD, openBtn;  ///< These have no effect.
};
SB_COMPONENT(g5_zhihuan);

/// A slot that opens to take the disc or give it back; finished flag 20 says whether the disc is in.
class g5_fangzhicd final : public DiscMachine {
public:
    static void describe(Schema<g5_fangzhicd>& schema) {
        schema.child("click", &g5_fangzhicd::openBtn);
        schema.child("open", &g5_fangzhicd::openRoot);
        schema.child("open/gd", &g5_fangzhicd::itemshow);
        schema.child("open/click1", &g5_fangzhicd::opbtn);
        schema.field("ctrLguiziKey", &g5_fangzhicd::ctrLguiziKey);
    }

private:
    static constexpr int discInFlag = 20;

    void onStart() override {
        NewEventInterface::AddOnEvent(openBtn, {this, &g5_fangzhicd::Click1});
        NewEventInterface::AddOnEvent(opbtn, {this, &g5_fangzhicd::Click});
        markPage(56);
    }

    bool holdsDisc() const { return !GetOtherInfo(saveKeyInfo, "").empty(); }

    void Click1() {
        audioManager::PlaySoundEffect("music/guizi");
        openRoot->show();
        markPage(57);
        itemshow->setActive(holdsDisc());
    }

    void Click() {
        if (holdsDisc()) return takeOut();
        if (selectedItem() != disc) return;
        takeIn(opbtn, disc);
        markPage(58);
        landing = timerManager::addTimer(flyInSeconds, {this, &g5_fangzhicd::op11});
        SQLManager::SaveOverGuiZi(LevelInGame, sceneInGame, discInFlag, 1);
    }

    /// The disc lands, and the slot closes on it.
    void op11() {
        itemshow->show();
        popIn(itemshow, {this, [this] {
                             if (itemshow->active()) openRoot->hide();
                         }});
    }

    void takeOut() {
        timerManager::cancelTimer(landing);
        itemshow->hide();
        giveBack(itemRoot->childCount() > 0 ? Handle(itemRoot->child(0)) : Handle<Object>(), disc);
        SetOtherInfo(saveKeyInfo, "");
        SQLManager::ChangeOPState(ctrLguiziKey, LevelInGame, sceneInGame, false);
        SQLManager::SaveOverGuiZi(LevelInGame, sceneInGame, discInFlag, 0);
    }

    Handle<Object> openBtn;    ///< The hot-spot of the closed slot.
    Handle<Object> openRoot;   ///< The opened slot.
    Handle<Object> itemshow;   ///< The disc in it.
    Handle<Object> opbtn;      ///< Its hot-spot.
    std::string ctrLguiziKey;  ///< The operation that is saved as hidden when the disc is taken out.
    int landing = 0;           ///< The timer of a disc in the air.
};
SB_COMPONENT(g5_fangzhicd);

}  // namespace sb
