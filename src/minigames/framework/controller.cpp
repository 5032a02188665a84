/*
 * Carries a tap from a node's pointer trigger through to the completion actions. OnPointerClick
 * decides whether to take it, runTap runs the hooks for the node and its click group, and
 * CheckCompletion then looks at the parents and at this controller. The return button's hit flag
 * doubles as the busy flag: a tap starts only while it is set, and it stays cleared until that tap
 * ends.
 */
#include "minigames/framework/controller.h"

#include "engine/ui/image.h"
#include "engine/ui/pointer_trigger.h"

namespace sb {
namespace {

/// Keeps the back button from taking taps, and frees it however the tap ends: by an error too, or with the
/// mini-game destroyed.
class Busy {
public:
    explicit Busy(Image& returnButton) : button_(returnButton) { button_->hit = false; }
    ~Busy() {
        if (button_) button_->hit = true;
    }
    // A copy's destructor would free the button while the tap was still running.
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    Handle<Image> button_;
};

}  // namespace

SB_COMPONENT(MiniGameController);

void ClickGroup::describe(RecordSchema<ClickGroup>& schema) {
    schema.field("ClickGO", &ClickGroup::ClickGO);
    schema.field("GroupGOs", &ClickGroup::GroupGOs);
}

void MiniGameController::describe(Schema<MiniGameController>& schema) {
    schema.ignoresPrerequisites(true);
    schema.savesBoard("what its save operations write, when it is saved and loaded");
    schema.field("ParentControllers", &MiniGameController::ParentControllers);
    schema.field("Nodes", &MiniGameController::Nodes);
    schema.field("ReturnButton", &MiniGameController::ReturnButton);
    schema.field("NodeHasClickEvent", &MiniGameController::NodeHasClickEvent);
    schema.field("clickGroup", &MiniGameController::clickGroup);
    schema.field("PauseOnComplete", &MiniGameController::PauseOnComplete);
    schema.field("CompletionChecksOnUpdate", &MiniGameController::CompletionChecksOnUpdate);
    schema.field("NeedAllComplete", &MiniGameController::NeedAllComplete);
    schema.field("RecordClickOrder", &MiniGameController::RecordClickOrder);
    schema.field("MaxClickOrderCount", &MiniGameController::MaxClickOrderCount);
    schema.method("OnPointerClick", &MiniGameController::OnPointerClick);
    schema.method("CheckCompletion", &MiniGameController::CheckCompletion);
}

void MiniGameController::onCreate() {
    for (const Handle<Object>& node : Nodes) {
        // The trigger is added even with NodeHasClickEvent off; only the controller's own listener
        // is then left out.
        PointerTrigger& trigger = node->getOrAdd<PointerTrigger>();
        if (NodeHasClickEvent) trigger.on(Pointer::Click).add({this, [this, node] { OnPointerClick(node); }});
    }
    for (const ClickGroup& group : clickGroup) {
        // ClickGroupDic.set would silently replace the first group, so a repeated head is an
        // error.
        if (ClickGroupDic.has(group.ClickGO)) fail("{} heads two click groups", group.ClickGO->path());
        ClickGroupDic.set(group.ClickGO, group.GroupGOs);
    }
}

void MiniGameController::onStart() {
    // In this order, so that what was saved replaces what is dealt.
    StartSetUpAction.raise();
    SQLLoadAction.raise();
}

void MiniGameController::onFrame() {
    if (CompletionChecksOnUpdate) CheckCompletion();
}

void MiniGameController::OnPointerClick(Object& go) {
    // A tap that comes while the button is blocked is dropped, not queued. Nothing in this class
    // clears Pause, so once PauseOnComplete has set it, no more taps are taken.
    if (imageOf(ReturnButton).hit && !Pause && IsLegalClick(go)) runTap(go);
}

Task MiniGameController::runTap(Handle<Object> go) {
    // Lives in the coroutine's frame, so the button stays blocked across both waits below.
    const Busy busy(imageOf(ReturnButton));
    // Recorded before the behaviours run, so that they and the completion checks can see this tap.
    // Group members are not recorded.
    if (RecordClickOrder) ClickOrder.push_back(go);
    List<Task> clicks{Click(go)};
    if (ClickGroupDic.has(go)) {
        // Only the tapped object is looked up: if A heads B and B heads C, a tap on A clicks A and
        // B, but not C.
        for (const Handle<Object>& member : ClickGroupDic.at(go)) clicks.push_back(Click(member));
    }
    co_await all(std::move(clicks));
    co_await CheckCompletion();
}

Task MiniGameController::Click(Handle<Object> go) {
    co_await all(ClickAction.begin(go));
    SQLSaveAction.raise(go);
}

bool MiniGameController::IsLegalClick(const Object& go) const {
    // Passes unless some check answers false, so without click checks every tap is legal.
    return !MiniGameClickChecks.anyAnswers(false, go);
}

bool MiniGameController::IsComplete() const {
    // Without this, NeedAllComplete would find no false answer in an empty list and call the game
    // complete.
    if (MiniGameCompletionChecks.empty()) return false;
    return NeedAllComplete ? !MiniGameCompletionChecks.anyAnswers(false, *this)
                           : MiniGameCompletionChecks.anyAnswers(true, *this);
}

Task MiniGameController::CheckCompletion() {
    List<Task> tasks;
    // Parents are checked whether or not this controller is complete. The calls climb recursively,
    // so a loop among the parents would never end; check reports one through isOwnAncestor.
    for (MiniGameController& parent : ParentControllers) tasks.push_back(parent.CheckCompletion());
    if (IsComplete()) {
        for (const Task& action : CompleteAction.begin()) tasks.push_back(action);
        if (PauseOnComplete) Pause = true;
    }
    co_await all(std::move(tasks));
    // Comes after the wait, so that checks and actions see the full order. With a maximum of 3,
    // the third tap is checked at length 3, then the list is emptied.
    if (RecordClickOrder && ClickOrder.size() == MaxClickOrderCount) ClickOrder.clear();
}

bool MiniGameController::isOwnAncestor() const {
    List<Handle<MiniGameController>> ancestors = ParentControllers;
    // The list grows during the walk, hence the index and the size read afresh each time. Adding
    // only new parents ends the walk even if they form a loop without this controller.
    for (int i = 0; i < ancestors.size(); ++i) {
        if (!ancestors[i]) continue;
        for (const Handle<MiniGameController>& parent : ancestors[i]->ParentControllers) {
            if (!ancestors.contains(parent)) ancestors.push_back(parent);
        }
    }
    return ancestors.contains(this);
}

void MiniGameController::check(ContentReport& report) const {
    const Handle<Image> back = ReturnButton ? ReturnButton->get<Image>() : Handle<Image>();
    // The hit flag must start out set, because OnPointerClick would take a cleared one for a tap
    // under way and ignore every tap.
    report.require(Nodes.empty() || (back && back->hit), "needs a ReturnButton whose image takes taps");
    report.require(!isOwnAncestor(), "its ParentControllers lead back to it");
    List<Handle<Object>> heads;
    for (const ClickGroup& group : clickGroup) {
        report.require(!heads.contains(group.ClickGO), "one object heads two click groups");
        heads.push_back(group.ClickGO);
    }
}

}  // namespace sb
