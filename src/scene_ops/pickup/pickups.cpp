#include "core/events/click_binding.h"
#include "core/game/game_manager.h"
#include "core/hud/hud.h"
#include "core/save/records.h"
#include "scene_ops/operation.h"

namespace sb {

/// Items that lie in the scene until they are tapped, and then stay gone for the rest of the level.
class Pickup : public baseGuizi {
public:
    static void describe(Schema<Pickup>& schema) {
        schema.field("IsButtonClick", &Pickup::IsButtonClick);
        schema.field("GetItemName", &Pickup::GetItemName);
        schema.field("keyAdd", &Pickup::keyAdd);
        schema.field("items", &Pickup::items);
        schema.field("showItemGets", &Pickup::showItemGets);
        schema.field("itemCount", &Pickup::itemCount);
        schema.field("itemPathInscene", &Pickup::itemPathInscene);
        schema.field("AotoGetItems", &Pickup::AotoGetItems);
        schema.field("UseTimes", &Pickup::UseTimes);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        for (const std::string& problem : problems()) report.require(false, problem);
    }

protected:
    void onStart() override {
        for (const std::string& problem : problems()) log::error("{}", problem);
        itemCount = GetItemName.size();
        for (int i = 0; i < itemCount; ++i) {
            if (const Handle<Object> origin = flightOrigin(i)) origin->hide();
            const Handle<Object> item = itemObject(i);
            if (!item) continue;
            if (SQLManager::GetGetItemState(recordName(i), LevelInGame)) {
                item->hide();
            } else {
                NewEventInterface::bindTap(item, {this, [this, i] { take(i); }}, IsButtonClick);
            }
        }
        // Only now, because a take tests whether every item is gone.
        takeAutomaticItems();
    }

    virtual bool isOnOffer(int index) const { return isShown(index); }
    /// By default, completes when that was the last item.
    virtual void afterTake(int /*index*/) {
        for (int i = 0; i < itemCount; ++i) {
            if (isShown(i)) return;
        }
        OtherCheck();
    }

    void takeAutomaticItems() {
        for (int i = 0; i < itemCount && i < AotoGetItems.size(); ++i) {
            if (AotoGetItems[i] && isOnOffer(i)) take(i);
        }
    }

    void give(int index) {
        if (GetItemName[index].empty()) return;
        const int uses = UseTimes.hasIndex(index) && UseTimes[index] != 0 ? UseTimes[index] : 1;
        if (const Handle<Object> item = itemObject(index)) item->hide();
        grant(flightOrigin(index), GetItemName[index], uses);
        SQLManager::ChangeGetItemState(recordName(index), LevelInGame, true);
    }

    /// One slot for all its uses: a second would be gone at the next start.
    virtual void grant(Handle<Object> from, const std::string& item, int uses) {
        uiManager::instance->addUses(from, item, uses);
    }

    void hideMirror(int index) {
        if (!itemPathInscene.empty()) chengeSceneOBJState(itemPathInscene + recordName(index), false);
    }

    bool isShown(int index) const { return itemObject(index) && itemObject(index)->active(); }

    List<std::string> GetItemName;
    int itemCount = 0;

private:
    void take(int index) {
        give(index);
        afterTake(index);
        hideMirror(index);
    }

    std::string recordName(int index) const { return GetItemName[index] + keyAdd; }
    Handle<Object> itemObject(int index) const { return listedOrChild(items, "item", index); }
    Handle<Object> flightOrigin(int index) const { return listedOrChild(showItemGets, "itemGet", index); }
    Handle<Object> listedOrChild(const List<Handle<Object>>& list, const char* stem, int index) const {
        return list.hasIndex(index) && list[index] ? list[index] : find(fmt::format("{}{}", stem, index + 1));
    }

    List<std::string> problems() const {
        List<std::string> found;
        if (GetItemName.empty()) found.push_back("请设置道具名字");
        for (int i = 0; i < GetItemName.size(); ++i) {
            if (!itemObject(i)) found.push_back(fmt::format("请添加--items{}", i + 1));
            if (!flightOrigin(i)) found.push_back(fmt::format("请添加--showItemGets{}", i + 1));
            if (GetItemName[i].empty()) found.push_back(fmt::format("第{}个道具名字没有设置", i));
        }
        return found;
    }

    bool IsButtonClick = false;
    std::string keyAdd;                 ///< Tells apart two pick-ups of one item in a level.
    List<Handle<Object>> items;         ///< What is tapped; by default the children "item1", "item2" ...
    List<Handle<Object>> showItemGets;  ///< What flies to the bar; by default "itemGet1", "itemGet2" ...
    std::string itemPathInscene;        ///< Where the view shows the same items, ending in "/".
    List<bool> AotoGetItems;            ///< These are taken without a tap.
    List<int> UseTimes;                 ///< 0 means 1.
};
SB_COMPONENT_BASE(Pickup);

/// A pick-up that completes when its last item is taken, and marks a hint page for each.
class GetItem_op final : public Pickup {
public:
    static void describe(Schema<GetItem_op>& schema) { schema.field("helpPage", &GetItem_op::helpPage); }

private:
    void afterTake(int index) override {
        Pickup::afterTake(index);
        if (helpPage.hasIndex(index) && helpPage[index] != 0) markPage(helpPage[index]);
    }

    List<int> helpPage;
};
SB_COMPONENT(GetItem_op);

/// A source that completes at every take, and gives its automatic items again each time it is shown.
class GetItem_op_s11_youqi final : public Pickup {
    void onStart() override {
        Pickup::onStart();
        isInit = true;
    }
    void onEnable() override {
        if (isInit) takeAutomaticItems();
    }

    bool isOnOffer(int) const override { return true; }
    void afterTake(int) override { onOpen(); }
    /// A source refills: what it gives again tops the item up to its uses, however often it is shown.
    void grant(Handle<Object> from, const std::string& item, int uses) override {
        uiManager::instance->GetItem(from, item, uses);
    }

    bool isInit = false;
};
SB_COMPONENT(GetItem_op_s11_youqi);

/// A pick-up that, as it starts, hands over the first of its items that the player does not hold.
class GetItemopMore final : public Pickup {
    void onStart() override {
        Pickup::onStart();
        for (int i = 0; i < itemCount; ++i) {
            const int held = SQLManager::GetItemCount(GetItemName[i]);
            if (!isShown(i) || held > 0) continue;
            log::info("{}", held);
            give(i);
            hideMirror(i);
            return onOpen();
        }
    }
};
SB_COMPONENT(GetItemopMore);

}  // namespace sb
