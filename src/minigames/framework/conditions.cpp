#include <algorithm>

#include "core/level/level_manager.h"
#include "minigames/framework/families.h"

// Checks that look at something other than the nodes.

namespace sb {
namespace {

bool isSelected(const List<std::string>& items) {
    const Handle<Object> slot = gameSceneManager::instance->GetSelectOBJ();
    return slot && items.contains(slot->name);
}

}  // namespace

/// Holds after any tap.
class MiniGameAlwaysTrueCheck final : public MiniGameCompletionCheck {
public:
    bool Check(const MiniGameController&) const override { return true; }
};

/// Holds when just the right ones of some objects are switched on.
class MiniGameGOActivationCompletionCheck final : public MiniGameCompletionCheck {
public:
    static void describe(Schema<MiniGameGOActivationCompletionCheck>& schema) {
        schema.field("GameObjects", &MiniGameGOActivationCompletionCheck::GameObjects);
        schema.field("Activations", &MiniGameGOActivationCompletionCheck::Activations);
    }

    void check(ContentReport& report) const override {
        MiniGameCompletionCheck::check(report);
        report.require(GameObjects.size() == Activations.size(), "needs one of Activations for each object");
    }

    bool Check(const MiniGameController&) const override {
        return Activations == readEach(GameObjects, [](const Object& each) { return each.active(); });
    }

private:
    List<Handle<Object>> GameObjects;
    List<bool> Activations;
};

/// Holds while none of some other controllers is complete.
class MiniGameExcludeConditionCheck final : public MiniGameCompletionCheck {
public:
    static void describe(Schema<MiniGameExcludeConditionCheck>& schema) {
        schema.field("Controllers", &MiniGameExcludeConditionCheck::Controllers);
    }

    bool Check(const MiniGameController&) const override {
        return std::none_of(Controllers.begin(), Controllers.end(),
                            [](const MiniGameController& other) { return other.IsComplete(); });
    }

private:
    List<Handle<MiniGameController>> Controllers;
};

/// Holds while one of these items is selected in the bar.
class MiniGameSelectedItemCompletionCheck final : public MiniGameCompletionCheck {
public:
    static void describe(Schema<MiniGameSelectedItemCompletionCheck>& schema) {
        schema.field("ItemNames", &MiniGameSelectedItemCompletionCheck::ItemNames);
    }

    bool Check(const MiniGameController&) const override { return isSelected(ItemNames); }

private:
    List<std::string> ItemNames;
};

/// Holds while any item is selected in the bar, or with `Selected: false` while none is.
class MiniGameAnySelectedItemCheck final : public MiniGameCompletionCheck {
public:
    static void describe(Schema<MiniGameAnySelectedItemCheck>& schema) {
        schema.field("Selected", &MiniGameAnySelectedItemCheck::Selected);
    }

    bool Check(const MiniGameController&) const override {
        return static_cast<bool>(gameSceneManager::instance->GetSelectOBJ()) == Selected;
    }

private:
    bool Selected = true;
};

/// Takes taps only while one of these items is selected in the bar.
class MiniGameSelectedItemClickCheck final : public MiniGameClickCheck {
public:
    static void describe(Schema<MiniGameSelectedItemClickCheck>& schema) {
        schema.field("ItemNames", &MiniGameSelectedItemClickCheck::ItemNames);
    }

    bool Check(const Object&) const override { return isSelected(ItemNames); }

private:
    List<std::string> ItemNames;
};

SB_COMPONENT(MiniGameAlwaysTrueCheck);
SB_COMPONENT(MiniGameGOActivationCompletionCheck);
SB_COMPONENT(MiniGameExcludeConditionCheck);
SB_COMPONENT(MiniGameSelectedItemCompletionCheck);
SB_COMPONENT(MiniGameAnySelectedItemCheck);
SB_COMPONENT(MiniGameSelectedItemClickCheck);

}  // namespace sb
