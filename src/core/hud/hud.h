#pragma once

#include <map>
#include <string>

#include "engine/resources/sprite.h"
#include "engine/scene/component.h"

namespace sb {

class ScrollView;
class Text;

/// Where the inventory bar lies: at the right edge, or where scene data says.
enum class itemRootState { 最右, 右下角 };
List<std::string> enumNames(itemRootState);

/// The level's own icon for an item, else the shared one, else the default.
SpriteRef itemIcon(const std::string& item);

/// The overlay of a level: the inventory bar, the buttons around it and the item viewers that they open.
class uiManager final : public Component {
public:
    static constexpr const char* plainViewer = "Event_zhi";

    static inline Handle<uiManager> instance;

    List<std::string> itemListName;  ///< In the order of the bar.
    /// The viewers that have been opened: by item, or by their own name.
    std::map<std::string, Handle<Object>> allShowObj;

    static void describe(Schema<uiManager>& schema);

    // The inventory bar.

    /// Records the item at once; a copy of `from`, if there is one, flies into the bar before its slot shows.
    void GetItem(Handle<Object> from, const std::string& name, int uses);
    /// The same, but for an item that is held already it adds to the uses and adds no second slot.
    void addUses(Handle<Object> from, const std::string& name, int uses);
    /// Adds a slot and saves nothing.
    void initAddItem(const std::string& name);
    /// The same for an item just found, whose slot is scrolled into sight.
    void addItem(const std::string& name);
    /// Consumes one use; the slot goes with the last.
    void deleItem(const std::string& name);
    void selectItem(Object& slot);
    void clearSeleObj();
    /// Slides the bar in when it is away, and away when it is in.
    void showInventory();
    void heidInventory();
    void heidLookItem() { lookBtn->hide(); }
    /// Empties the bar, leaving it that many slots.
    void initItemRoot(int slotCount);

    // The item viewers.

    /// False when the item has no viewer of its own.
    bool showItemPanel(const std::string& item);
    void showLookNorItem();
    void showLookItem(const std::string& item);
    void hasEvent(const std::string& name);
    void closeItemPanel(Handle<Object> spare);
    void closePanel(Object& spare);

    void hideSetting();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

    void bindButtons();
    void openTasks();
    void openReadablePages();
    void timer();
    void waitForPrompt(int seconds);

    /// Tells the `Forecast` which viewers the items in the bar open.
    void expectViewers();
    void fillSlot(Object& slot, const std::string& name);
    static void deleImage(Object& slot);
    void fitSlotList();
    /// Shows the arrows at the ends of the bar while slots lie beyond them.
    void showScrollCues();
    /// Moves the bar that many slots on towards its last slot, or back towards its first.
    void scrollBar(int slots);
    Handle<ScrollView> barScroll() const;
    void present(Handle<Object> from, Callback<> arrived);
    void flyIntoBar(Handle<Object> copy, Callback<> arrived);

    Handle<Object> root;  ///< With `root2`, the settings bar.
    Handle<Object> root2;
    Handle<Object> setting_btn;
    Handle<Object> itemRootShow;  ///< The inventory bar.
    Handle<Object> itemRoot;      ///< Its list of slots.
    Handle<Object> itemClone;
    Handle<Object> lookBtn;
    Handle<Object> btn_task;

    Handle<Object> beibao;  ///< The bag button, where items fly to.
    Handle<Object> openBeibao;
    Handle<Object> go_homeBtn;
    Handle<Object> WatchVideo;  ///< A prompt that slides in and out.
    int showVideoTime = 0;      ///< Seconds between its showings.
    int hideVideoTime = 0;      ///< Seconds that it stays.
    Handle<Text> showBuyPageCountText;
    Handle<Object> zhiOBJ;
    itemRootState _item_State = itemRootState::最右;
    Vec2 itemRootHeidPos;
    Vec2 itemRootShowPos;

    bool isShowSetting = true;
    float showTime = 8.5f;
    int pageCountListener = 0;
};

/// The caption with the selected item's name.
class ShowText final : public Component {
public:
    static inline Handle<ShowText> instance;

    static void describe(Schema<ShowText>& schema);

    void showText(const std::string& item);
    void heidText();

private:
    void onStart() override { instance = this; }

    Handle<Object> item;
    Handle<Object> root;
};

}  // namespace sb
