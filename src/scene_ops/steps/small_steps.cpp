// One-line jobs around a level's operations.

#include "core/events/click_binding.h"
#include "core/hud/hud.h"
#include "core/panels/panel_manager.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// Slides the inventory bar away.
class heidInventory final : public baseGuizi {
    void onStart() override {
        uiManager::instance->heidInventory();
        onOpen();
    }
};

/// Numbers the save keys of the operations at and below it, and makes how they stand their default.
class AutoSetKeys final : public Component {
public:
    static void describe(Schema<AutoSetKeys>& schema) {
        schema.field("LevelInGame", &AutoSetKeys::LevelInGame);
    }

private:
    void onFrame() override {
        int number = 0;
        for (baseGuizi& operation : object().getAllBelow<baseGuizi>()) {
            operation.saveOpenInfoKey = fmt::format("g{}_{}_{}", LevelInGame, object().name, ++number);
            operation.DefaultValue = operation.object().active();
        }
    }

    int LevelInGame = 0;
};

/// A tap opens a book over the whole screen.
class clickMFS final : public Component {
public:
    static void describe(Schema<clickMFS>& schema) { schema.field("click", &clickMFS::click); }

private:
    void onStart() override { NewEventInterface::AddOnEvent(click, {this, &clickMFS::Click}); }
    void Click() { PanelManager::openOnLayer("Prefabs/Anim/魔法书", layer::ui); }

    Handle<Object> click;
};

/// A tap on "click" trades it for "opRoot". Nothing is saved.
class g5_wawajiop final : public baseGuizi {
public:
    static void describe(Schema<g5_wawajiop>& schema) {
        schema.child("click", &g5_wawajiop::click);
        schema.child("opRoot", &g5_wawajiop::opRoot);
    }

private:
    void onStart() override { NewEventInterface::AddOnEvent(click, {this, &g5_wawajiop::Click}); }
    void Click() {
        click->hide();
        opRoot->show();
    }

    Handle<Object> click;
    Handle<Object> opRoot;
};

/// These two only mark their objects.
class ItemInfoInfo final : public Component {};
class g5_zhuawawa final : public Component {};

}  // namespace

SB_COMPONENT(heidInventory);
SB_COMPONENT(AutoSetKeys);
SB_COMPONENT(clickMFS);
SB_COMPONENT(g5_wawajiop);
SB_COMPONENT(ItemInfoInfo);
SB_COMPONENT(g5_zhuawawa);

}  // namespace sb
