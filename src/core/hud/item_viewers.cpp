/*
 * Chooses and opens the panel that shows an item up close. viewerOf maps an item to its own panel,
 * showItemPanel opens that one, and showLookNorItem opens the plain viewer for the rest. Both
 * record what they opened in allShowObj, through which closeItemPanel closes the other viewers
 * before a new one appears. expectViewers passes the panels that the held items may need to the
 * forecast.
 */
#include "core/events/click_binding.h"
#include "core/game/collaborators.h"
#include "core/game/game_manager.h"
#include "core/hud/hud.h"
#include "core/level/level_manager.h"
#include "core/panels/panel_manager.h"
#include "core/sound/audio_manager.h"
#include "core/text/text_tables.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"
#include "engine/scene/templates.h"
#include "engine/ui/forecast.h"
#include "engine/ui/image.h"

namespace sb {
namespace {

/// The panel that shows an item, or nothing when it has none of its own.
std::string viewerOf(const std::string& item) {
    // An item listed here opens "Event_" plus its name, as g8_book opens Event_g8_book. The
    // template must also exist in the current level's folder, or showItemPanel reports false.
    static const List<std::string> namedAfterTheirItem{
        "g1_box1",     "g1_jishibo",  "g1_yaoshisui1", "g1_yaoshisui2", "g1_zuanbidao",
        "g2_bushujia", "g2_paper",    "g2_yaokongqi",  "g3_box1",       "g3_yuepu2",
        "g5_maoj",     "g6_box1",     "g6_boxOpen",    "g6_chuizi_tou", "g6_handClose",
        "g6_shaiZi",   "g7_yinzhang", "g8_book",       "g8_huaibiao",   "g10_zhezhi"};
    if (item == "g4_s1_xiangzi") return "Event_g4_xiangzi";
    if (item == "g5_book") return "Event_g5_shu";
    return namedAfterTheirItem.contains(item) ? "Event_" + item : "";
}

bool isShown(const Handle<Object>& panel) {
    return panel && panel->active();
}

/// A viewer whose picture depends on the language.
class zhi1OBJCC final : public Component {
public:
    static void describe(Schema<zhi1OBJCC>& schema) {
        schema.child("return", &zhi1OBJCC::btn_return);
        schema.child("image", &zhi1OBJCC::image);
        // Registered by name because show and Click are reached through strings: a call("show") on
        // the panel and the binding made in onStart.
        schema.method("show", &zhi1OBJCC::show);
        schema.method("Click", &zhi1OBJCC::Click);
    }

private:
    void onStart() override {
        show();
        EventInterface::AddOnEvent(btn_return, object(), "Click", "onClick");
    }

    // Acts just on items whose name contains L2_lianaiglzhi and leaves the picture alone for
    // others. The language picks the suffix, so such an item is looked up as "rj/", its name, then
    // _c, _r or _u. A missing sprite is logged and the old picture stays.
    void show() {
        const std::string item = gameSceneManager::instance->selectedItem();
        if (!contains(item, "L2_lianaiglzhi")) return;
        SpriteRef picture = resources().sprite("rj/" + item + byLanguage("_c", "_r", "_u"));
        if (!picture) return log::error("没有找到资源{}", item);
        image->sprite = std::move(picture);
        image->setNativeSize();
    }

    void Click(Object& tapped) {
        if (btn_return != tapped) return;
        audioManager::playButtonSound();
        // On the front end the object removes itself; in a level it has to leave through the panel
        // stack, so that the panel below comes back.
        if (GameManager::cur_level == GameManager::frontEnd) {
            object().destroy();
        } else {
            gameSceneManager::instance->lastPanel();
        }
    }

    Handle<Object> btn_return;
    Handle<Image> image;
};

}  // namespace

SB_COMPONENT(zhi1OBJCC);

// Items without a panel of their own share the plain viewer, so three items of which two have none
// give a list of two names.
void uiManager::expectViewers() {
    List<std::string> viewers;
    for (const std::string& item : itemListName) {
        const std::string viewer = viewerOf(item);
        const std::string name = viewer.empty() ? plainViewer : gameSceneManager::panelFolder() + viewer;
        if (!viewers.contains(name)) viewers.push_back(name);
    }
    forecast().expect(std::move(viewers), "items");
}

void uiManager::closeItemPanel(Handle<Object> spare) {
    // A viewer that was reopened with the level stands in the table twice, but is closed by then.
    for (const auto& [name, viewer] : allShowObj) {
        // lastPanel closes whatever is on top of the stack, so this relies on an open viewer being
        // the front panel.
        if (isShown(viewer) && viewer != spare) gameSceneManager::instance->lastPanel();
    }
}

// False means that no panel is open for the item and the caller may fall back on the plain viewer.
// The check for the template comes before anything is closed, so an item without a panel leaves
// the open viewer in place.
bool uiManager::showItemPanel(const std::string& item) {
    const std::string viewerName = viewerOf(item);
    if (viewerName.empty() || !templates().has(gameSceneManager::panelFolder() + viewerName)) return false;

    closeItemPanel(allShowObj[item]);
    if (isShown(allShowObj[item])) return true;
    const Handle<Object> viewer = gameSceneManager::instance->showPanel(viewerName, false, true);
    if (!viewer) return false;
    allShowObj[item] = viewer;
    // PanelManager hands back the same panel while it exists, so a reopened viewer may have its
    // caption already.
    if (!viewer->find("itemName")) {
        Object& caption = PanelManager::LoadOther("common/itemName", viewer);
        caption.name = "itemName";
        if (auto* text = caption.as<ItemCaption>()) text->show();
    }
    return true;
}

void uiManager::showLookNorItem() {
    // A reference into the table, so the panel loaded below is recorded by the assignment itself.
    Handle<Object>& viewer = allShowObj[plainViewer];
    closeItemPanel(viewer);
    if (!isShown(viewer)) {
        // A start never reopens the plain viewer, so it goes back to what the viewer covers.
        const std::string covered = GameManager::GetCurSceneTX();
        viewer = PanelManager::GetInstance().Load("", plainViewer, false, true);
        GameManager::SetCurSceneTX(covered);
    }
    // Also called when the viewer was open already, since another item may have been selected
    // meanwhile.
    if (viewer) viewer->call("show");
}

void uiManager::showLookItem(const std::string& item) {
    if (!showItemPanel(item)) showLookNorItem();
}

// Names with "_zhi" go to the plain viewer, except those with g1_bolipian. g10_zhezhi does not
// contain "_zhi" and so gets its own panel. The result of showItemPanel is not used: an item
// without a panel opens nothing here.
void uiManager::hasEvent(const std::string& name) {
    if (contains(name, "_zhi") && !contains(name, "g1_bolipian")) {
        showLookNorItem();
    } else {
        showItemPanel(name);
    }
}

void uiManager::closePanel(Object& spare) {
    if (isShown(zhiOBJ) && zhiOBJ != spare) gameSceneManager::instance->lastPanel();
}

}  // namespace sb
