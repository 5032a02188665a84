/*
 * Connects each family of members to its hook on the controller beside it. Every onCreate here
 * registers a virtual method, so a subclass only overrides that method and the controller calls it
 * at the right moment.
 */
#include "minigames/framework/families.h"

namespace sb {

SB_COMPONENT_BASE(MiniGameSetUp);
SB_COMPONENT_BASE(MiniGameSQLOperation);

// Such lists are matched to Nodes by position, so 4 entries for 5 nodes are reported, and so are
// 6.
void MiniGameMember::checkOneEach(ContentReport& report, const char* field, int entries) const {
    const int nodes = controller().Nodes.size();
    report.require(entries == nodes, fmt::format("{} has {} entries for {} nodes", field, entries, nodes));
}

void MiniGameNodeClick::onCreate() {
    controller().ClickAction.add(this, &MiniGameNodeClick::NodeClick);
}

void MiniGameClickCheck::onCreate() {
    controller().MiniGameClickChecks.add(this, &MiniGameClickCheck::Check);
}

void MiniGameCompletionCheck::onCreate() {
    controller().MiniGameCompletionChecks.add(this, &MiniGameCompletionCheck::Check);
}

void MiniGameCompleteAction::onCreate() {
    controller().CompleteAction.add(this, &MiniGameCompleteAction::OnComplete);
}

// Keeps the order of the enumerators in Type.
List<std::string> enumNames(MiniGameSetUp::Type) {
    return {"OnStart", "OnDisable", "OnEnable"};
}

void MiniGameSetUp::describe(Schema<MiniGameSetUp>& schema) {
    schema.field("SetUpType", &MiniGameSetUp::SetUpType);
}

void MiniGameSetUp::onCreate() {
    MiniGameController& game = controller();
    // The type is read only here, so a later change would not move the member to another hook.
    Hooks<void>& moment = SetUpType == Type::OnStart     ? game.StartSetUpAction
                          : SetUpType == Type::OnDisable ? game.DisableSetUpAction
                                                         : game.EnableSetUpAction;
    moment.add(this, &MiniGameSetUp::SetUp);
}

void MiniGameSQLOperation::describe(Schema<MiniGameSQLOperation>& schema) {
    schema.field("LevelInGame", &MiniGameSQLOperation::LevelInGame);
    schema.field("SceneInLevel", &MiniGameSQLOperation::SceneInLevel);
    schema.field("Key", &MiniGameSQLOperation::Key);
}

void MiniGameSQLOperation::onCreate() {
    controller().SQLLoadAction.add(this, &MiniGameSQLOperation::Load);
    // Save is raised for each clicked object: a tap on a head with two group members saves three
    // times.
    controller().SQLSaveAction.add(this, &MiniGameSQLOperation::Save);
}

}  // namespace sb
