#pragma once

#include "engine/scene/component.h"
#include "minigames/framework/hooks.h"
#include "minigames/framework/nodes.h"

namespace sb {

/// Objects that are clicked along with a node.
struct ClickGroup {
    Handle<Object> ClickGO;
    List<Handle<Object>> GroupGOs;

    static void describe(RecordSchema<ClickGroup>& schema);
};

/// Runs each tap on a mini-game's nodes through the members on the same object: click checks, behaviours,
/// saving, completion checks and completion actions.
class MiniGameController final : public Component {
public:
    List<Handle<Object>> Nodes;
    bool CompletionChecksOnUpdate = false;  ///< Also check in every frame.
    List<Handle<Object>> ClickOrder;        ///< The accepted taps so far.

    // Members register here when they are created, which may be before the controller is.
    Hooks<bool, const Object&> MiniGameClickChecks;
    Hooks<Task, Handle<Object>> ClickAction;
    Hooks<void, const Object&> SQLSaveAction;
    Hooks<bool, const MiniGameController&> MiniGameCompletionChecks;
    Hooks<Task> CompleteAction;
    Hooks<void> SQLLoadAction;
    Hooks<void> StartSetUpAction;
    Hooks<void> DisableSetUpAction;
    Hooks<void> EnableSetUpAction;

    static void describe(Schema<MiniGameController>& schema);
    void check(ContentReport& report) const override;

    /// A tap on that node. Ignored while an earlier one is under way.
    void OnPointerClick(Object& go);
    /// The behaviours for one object, and then its saving.
    Task Click(Handle<Object> go);
    bool IsLegalClick(const Object& go) const;
    /// Never without a completion check.
    bool IsComplete() const;
    /// There is no guard: the completion actions run each time that the game is found complete.
    Task CheckCompletion();

private:
    void onCreate() override;
    void onEnable() override { EnableSetUpAction.raise(); }
    void onStart() override;
    void onFrame() override;
    void onDisable() override { DisableSetUpAction.raise(); }

    Task runTap(Handle<Object> go);
    bool isOwnAncestor() const;

    List<Handle<MiniGameController>> ParentControllers;  ///< Checked whenever this one is, and first.
    Handle<Object> ReturnButton;  ///< Its image takes no taps while the controller is busy.
    bool NodeHasClickEvent = true;
    List<ClickGroup> clickGroup;
    bool PauseOnComplete = false;
    bool NeedAllComplete = false;  ///< Otherwise any one check completes the game.
    bool RecordClickOrder = false;
    int MaxClickOrderCount = 0;  ///< At this length the order starts afresh; 0 is never.

    NodeTable<List<Handle<Object>>> ClickGroupDic;
    bool Pause = false;
};

}  // namespace sb
