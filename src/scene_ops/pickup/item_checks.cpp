// Small steps that test or change what the player holds.

#include "core/game/game_manager.h"
#include "core/hud/hud.h"
#include "core/panels/panel_manager.h"
#include "core/save/records.h"
#include "engine/base/strings.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "scene_ops/operation.h"
#include "scene_ops/views/scene_view.h"

namespace sb {

/// Grants a collectible as it starts, and completes.
class GetZLPItem final : public baseGuizi {
public:
    static void describe(Schema<GetZLPItem>& schema) {
        schema.field("clpName", &GetZLPItem::clpName);
        schema.method("regestKey", &GetZLPItem::regestKey);
    }

    /// Without the card. False when the player had it already.
    bool regestKey() { return GameManager::regestCLPKey(clpName); }

private:
    void onStart() override {
        GameManager::showCLP(clpName);
        onOpen();
    }

    std::string clpName;
};
SB_COMPONENT(GetZLPItem);

/// Each time it is shown, completes or closes itself by whether the player holds an item.
class ItemGate : public baseGuizi {
public:
    static void describe(Schema<ItemGate>& schema) { schema.field("ItemName", &ItemGate::ItemName); }

protected:
    explicit ItemGate(bool wantsItem) : wantsItem(wantsItem) {}

private:
    void onEnable() override {
        if ((SQLManager::GetItemCount(ItemName) > 0) == wantsItem) return OtherCheck();
        object().hide();
        if (!saveOpenInfoKey.empty())
            SQLManager::ChangeOPState(saveOpenInfoKey, LevelInGame, sceneInGame, false);
    }

    const bool wantsItem;
    std::string ItemName;
};
SB_COMPONENT_BASE(ItemGate);

/// Completes when the player holds the item.
class checkHaveItem final : public ItemGate {
public:
    checkHaveItem() : ItemGate(true) {}
};
SB_COMPONENT(checkHaveItem);

/// Completes when the player does not hold the item.
class checkItem final : public ItemGate {
public:
    checkItem() : ItemGate(false) {}
};
SB_COMPONENT(checkItem);

/// Marks an item of some level as taken, so that it no longer lies there.
class ChangeOtherItemState final : public Component {
public:
    static void describe(Schema<ChangeOtherItemState>& schema) {
        schema.field("itemName", &ChangeOtherItemState::itemName);
        schema.field("GameId", &ChangeOtherItemState::GameId);
    }

private:
    void onStart() override { SQLManager::ChangeGetItemState(itemName, GameId, true); }

    std::string itemName;
    int GameId = 0;  ///< The level.
};
SB_COMPONENT(ChangeOtherItemState);

/// Hands the listed items as its object is first shown: each once in the level, saved like any find, and
/// never again once it is held or spent.
class addItemByLoad final : public Component {
public:
    static void describe(Schema<addItemByLoad>& schema) { schema.field("st1", &addItemByLoad::st1); }

private:
    // Before any start: a view hides the pictures of what has been taken as it starts, and the first frame
    // must not show an item that is already in the bar.
    void onCreate() override {
        const int level = GameManager::cur_level;
        for (const std::string& item : split(st1, ',')) {
            if (item.empty() || SQLManager::GetGetItemState(item, level)) continue;
            // Given before it is marked as handed: a game killed between the two still holds it, once.
            if (SQLManager::GetItemCount(item) <= 0) uiManager::instance->GetItem({}, item, 1);
            SQLManager::ChangeGetItemState(item, level, true);
            hideInView(item);
        }
    }

    /// For a view that is already open behind a close-up, which will not hide it again until it is next made.
    static void hideInView(const std::string& item) {
        const Handle<Object> panel =
            PanelManager::GetInstance().GetPanel(fmt::format("scene{}", GameManager::cur_scene));
        const Handle<scenePanel_common> view =
            panel ? panel->get<scenePanel_common>() : Handle<scenePanel_common>();
        if (!view || !view->root) return;
        if (const Handle<Object> mirror = view->root->find("getItemRoot/" + item)) mirror->hide();
    }

    std::string st1;  ///< The names, joined by commas.
};
SB_COMPONENT(addItemByLoad);

/// A text that fades away in four seconds and is then destroyed.
class deleItem final : public Component {
public:
    static void describe(Schema<deleItem>& schema) { schema.child(".", &deleItem::text); }

private:
    void onStart() override {
        text->color.a = 1;
        tween::fade(*text, 0, 4).onComplete({&object(), &Object::destroyNow});
    }

    Handle<Text> text;
};
SB_COMPONENT(deleItem);

}  // namespace sb
