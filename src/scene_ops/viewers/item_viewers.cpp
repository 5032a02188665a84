#include "core/events/click_binding.h"
#include "core/game/game_manager.h"
#include "core/hud/hud.h"
#include "core/panels/panel_manager.h"
#include "core/sound/audio_manager.h"
#include "core/text/text_tables.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scene_ops/items/item_moves.h"

namespace sb {

/// A panel that grows the selected item's picture out of a dimmed background, and shrinks it on "return".
class ItemViewer : public Component {
public:
    static void describe(Schema<ItemViewer>& schema) {
        schema.child("return", &ItemViewer::btn_return);
        schema.child("image", &ItemViewer::image);
        schema.method("show", &ItemViewer::show);
        schema.method("Click", &ItemViewer::Click);
        schema.method("Answer", &ItemViewer::Answer);
    }

    /// Fills the viewer from the selection.
    virtual void show() = 0;

    /// A tap on the picture while another item is selected.
    virtual void Answer() {}

    void Click(Object& tapped) {
        if (btn_return != tapped) return;
        motion.kill();
        btn_return->hide();
        audioManager::playButtonSound();
        motion =
            tween::scale(image->object(), 0, 0.2f).ease(Ease::InBack).onComplete({this, &ItemViewer::goBack});
    }

protected:
    void onEnable() override {
        if (!isInit) {
            if (const Handle<Image> background = get<Image>()) background->color.a = 0.7f;
            image->object().scale = {0, 0};
        }
        grow();
    }

    void onStart() override {
        btn_return->hide();
        EventInterface::AddOnEvent(btn_return, object(), "Click", "onClick");
        show();
    }

    /// Takes the item's picture from the first of these levels that has one. False when none has.
    bool showPicture(const std::string& item, const List<int>& levels) {
        for (const int level : levels) {
            const SpriteRef picture = resources().sprite(fmt::format("item{}/{}", level, item));
            if (!picture) continue;
            image->sprite = picture;
            image->setNativeSize();
            return true;
        }
        log::error("没有找到资源{}", item);
        return false;
    }

    bool isInit = false;

private:
    void grow() {
        motion.kill();
        motion = tween::scale(image->object(), 1, GameManager::sceneAnimTime)
                     .ease(Ease::OutBack)
                     .onEnd({btn_return.orNull(), &Object::show});
    }

    /// The HUD may have closed the viewer while the picture shrank.
    void goBack() {
        if (running()) PanelManager::GetInstance().goBackFrom(object());
    }

    Handle<Object> btn_return;
    Handle<Image> image;
    Tween motion;
};
SB_COMPONENT_BASE(ItemViewer);

/// The hint pages of one level that are done by reading an item.
struct allClose {
    static void describe(RecordSchema<allClose>& schema) {
        schema.field("itemNames", &allClose::itemNames);
        schema.field("pages", &allClose::pages);
    }

    List<std::string> itemNames;
    List<int> pages;  ///< In the order of `itemNames`.
};

/// What the player is told, in one level, when another item is used on the one in the viewer.
struct viewedRemarks {
    static void describe(RecordSchema<viewedRemarks>& schema) {
        schema.field("itemNames", &viewedRemarks::itemNames);
        schema.field("tips", &viewedRemarks::tips);
    }

    List<std::string> itemNames;
    List<int> tips;  ///< In the order of `itemNames`.
};

namespace {

/// The number that the current level's record pairs with `item`, in the order of its `itemNames`; of a name
/// listed more than once, the last. Nothing when the level does not name the item.
template <class Record>
std::optional<int> numberFor(const List<Record>& levels, List<int> Record::* numbers, const std::string& item,
                             std::string_view what) {
    if (!levels.hasIndex(GameManager::cur_level - 1)) return std::nullopt;
    const Record& level = levels[GameManager::cur_level - 1];
    const List<int>& paired = level.*numbers;
    for (int i = level.itemNames.size() - 1; i >= 0; --i) {
        if (level.itemNames[i] != item) continue;
        if (paired.hasIndex(i)) return paired[i];
        log::error("{} has no number for \"{}\"", what, item);
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

/// The plain viewer: any item with its name and its description.
class common_show_zhi final : public ItemViewer {
public:
    static void describe(Schema<common_show_zhi>& schema) {
        schema.child("miaoshu", &common_show_zhi::miaoshu);
        schema.optionalChild("name", &common_show_zhi::title);
        schema.field("allCloses", &common_show_zhi::allCloses);
        schema.field("remarks", &common_show_zhi::remarks);
    }

    void check(ContentReport& report) const override {
        for (const allClose& level : allCloses) {
            report.require(level.pages.size() >= level.itemNames.size(),
                           "allCloses needs a page for each item");
        }
        for (const viewedRemarks& level : remarks) {
            report.require(level.tips.size() >= level.itemNames.size(), "remarks needs a tip for each item");
        }
    }

    void show() override {
        const std::string item = selectedItem();
        if (!isInit || item.empty()) return;
        miaoshu->text = readItemData::getMiaoshuInfo(item);
        if (title) showName(item);
        viewed.clear();
        if (!showPicture(item, {GameManager::cur_level, 1})) return;
        viewed = item;
        closePage(item);
    }

    /// The level's remark on the item in view, if it has one. Nothing is consumed, and the selection stays.
    void Answer() override {
        const std::string item = selectedItem();
        if (item.empty() || viewed.empty() || item == viewed) return;
        if (const auto tip = numberFor(remarks, &viewedRemarks::tips, viewed, "remarks"))
            GameManager::showTip(*tip);
    }

private:
    void onStart() override {
        isInit = true;
        ItemViewer::onStart();
    }

    void showName(const std::string& item) {
        title->text = readItemData::getInfo(item);
        // The HUD's caption would lie across the title and say the same.
        if (ShowText::instance) ShowText::instance->heidText();
    }

    void closePage(const std::string& item) const {
        if (const auto page = numberFor(allCloses, &allClose::pages, item, "allCloses"))
            GameManager::changeCurPage(*page);
    }

    Handle<Text> miaoshu;
    Handle<Text> title;
    List<allClose> allCloses;     ///< From level 1 on.
    List<viewedRemarks> remarks;  ///< From level 1 on.
    std::string viewed;           ///< The item whose picture is shown.
};
SB_COMPONENT(common_show_zhi);

/// The viewer of items that are only a picture, whose names hold "LookItem".
class common_show_look final : public ItemViewer {
    void show() override {
        const std::string item = selectedItem();
        if (contains(item, "LookItem")) showPicture(item, {GameManager::cur_level});
    }
};
SB_COMPONENT(common_show_look);

}  // namespace sb
