// Operations that make one item out of several.

#include "core/events/click_binding.h"
#include "core/level/level_manager.h"
#include "core/sound/audio_manager.h"
#include "core/time/timers.h"
#include "core/util.h"
#include "engine/base/strings.h"
#include "scene_ops/items/item_moves.h"
#include "scene_ops/items/item_pictures.h"
#include "scene_ops/put/put_operation.h"

namespace sb {

/// In an item's viewer: takes the other parts, and uses up the inspected item when they are all there.
class putItem_op_combItem final : public PutOperation {
public:
    static void describe(Schema<putItem_op_combItem>& schema) {
        schema.field("callUseItemMethod", &putItem_op_combItem::callUseItemMethod);
        schema.method("initItem", &putItem_op_combItem::initItem);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        const Handle<Object> pictures = find("itemRoot");
        report.require(!!pictures, "the child \"itemRoot\" is missing");
        if (pictures) requirePictures(report, pictures, parts());
    }

    std::string GetPutItemSaveKey(const std::string& item) const override { return item; }

private:
    /// Scene data gives them as one text with commas.
    List<std::string> parts() const { return split(join(useItems, ","), ','); }

    void onStart() override {
        useItems = parts();
        initItem();
        PutOperation::onStart();
        init = true;
    }
    void onEnable() override {
        if (init) initItem();
    }

    void initItem() {
        if (selectedItem().empty()) timerManager::addTimer(0, {this, [this] { aotoClose(); }});
        // A put that has yet to land belongs to the item that was inspected at its tap.
        const List<std::string> underWay = pendingNotes();
        const std::string inspected = underWay.empty() ? selectedItem() : GetOtherInfo(inspectedKey(), "");
        if (inspected.empty()) return;
        showItemName = inspected;
        for (Object& picture : itemRoot->children()) {
            const std::string& item = picture.name;
            const bool isInPlace = accepts(item) && wasPut(item) && !underWay.contains(item);
            if (isInPlace) log::info("{}", item);
            picture.setActive(isInPlace || item == showItemName);
        }
    }

    bool mayPut(const std::string& item) override {
        return PutOperation::mayPut(item) && !childNamed(itemRoot, item)->active();
    }
    void onPut(const std::string& item) override {
        SetOtherInfo(inspectedKey(), showItemName);
        record(item);
    }
    void flyIn() override { flyIconWithinPanelTo(click_btn); }

    /// The inspected item goes only with the completion: until then it is the player's way back in here.
    void complete(const std::string& item) override {
        log::info("{}", showItemName);
        const bool isPart = childNamed(itemRoot, showItemName) && !wasPut(showItemName);
        if (isPart) gameSceneManager::instance->useItem(showItemName, false);
        PutOperation::complete(item);
    }

    std::string inspectedKey() const { return "inspected_" + join(useItems, "+"); }

    std::string callUseItemMethod;  ///< Has no effect.
    std::string showItemName;       ///< The inspected item.
    bool init = false;
};
SB_COMPONENT(putItem_op_combItem);

/// Lays the selected piece in its place each time it is shown. The pieces stay in the bar until the last one
/// is laid; then they become the whole item, and the panel closes.
class event_sui final : public baseGuizi {
public:
    static void describe(Schema<event_sui>& schema) {
        schema.child("root", &event_sui::root);
        schema.child("key", &event_sui::key);
        schema.optionalChild("return11", &event_sui::btn_return);
        schema.field("openRoot", &event_sui::openRoot);
        schema.field("ContainsName", &event_sui::ContainsName);
        schema.field("GetItemName", &event_sui::GetItemName);
        schema.field("useItemCount", &event_sui::useItemCount);
        schema.method("show", &event_sui::show);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        if (const Handle<Object> places = find("root")) requirePictures(report, places, pieces());
    }

private:
    void onStart() override {
        if (btn_return) NewEventInterface::AddOnEvent(btn_return, {this, &event_sui::Click11});
        started = true;
        show();
    }
    /// Not at once: the panel is shown before it is on the stack, and the last piece goes back one panel.
    void onEnable() override {
        if (started) addTimer(0);
    }
    void onTimer(int, int) override { show(); }

    void show() {
        if (isOver) return;
        const std::string item = selectedItem();
        if (!item.empty() && contains(item, ContainsName)) Util::SetActive(childNamed(root, item), true);
        if (allChildrenShown(root)) assemble();
    }

    void assemble() {
        gameSceneManager& level = gameSceneManager::instance;
        for (const std::string& piece : pieces()) level.useItem(piece);
        root->hide();
        level.getItem(key, GetItemName, 1);
        isOver = true;
        onOpen();
        level.lastPanel();
    }

    void Click11() {
        audioManager::playButtonSound();
        gameSceneManager::instance->lastPanel();
    }

    List<std::string> pieces() const {
        List<std::string> names;
        for (int k = 1; k <= useItemCount; ++k) names.push_back(ContainsName + std::to_string(k));
        return names;
    }

    Handle<Object> root;  ///< Holds a hidden picture of each piece.
    Handle<Object> key;   ///< What flies to the bar.
    Handle<Object> btn_return;
    Handle<Object> openRoot;   ///< Has no effect.
    std::string ContainsName;  ///< The pieces are named this and their number, from 1.
    std::string GetItemName;   ///< The whole item.
    int useItemCount = 0;
    bool started = false;
    bool isOver = false;
};
SB_COMPONENT(event_sui);

}  // namespace sb
