/*
 * Keeps a whole number for each node and plays a mini-game on it. SetUp deals the numbers into
 * StateDic and tells the presenters, a tap steps one of them, and the completion check compares
 * them all with the wanted ones. StateDic is the shared state, and a node must have been dealt a
 * number before a tap or check reads it, since the lookup fails otherwise.
 */
#include "minigames/framework/node_states.h"

#include "engine/base/random.h"
#include "engine/tween/tween.h"

namespace sb {

void MiniGameNodeStateSetUp::describe(Schema<MiniGameNodeStateSetUp>& schema) {
    schema.field("maxState", &MiniGameNodeStateSetUp::maxState);
    schema.field("RandomizeNodeStates", &MiniGameNodeStateSetUp::RandomizeNodeStates);
    schema.field("NodeStates", &MiniGameNodeStateSetUp::NodeStates);
}

void MiniGameNodeStateSetUp::check(ContentReport& report) const {
    MiniGameSetUp::check(report);
    report.require(maxState > 0, "needs a maxState");
    // A random deal never reads NodeStates, so the list may then have any length.
    if (!RandomizeNodeStates) checkOneEach(report, "NodeStates", NodeStates.size());
}

// Each run deals to all nodes again and overwrites their steps, so with the OnEnable type every
// enabling starts the board afresh.
void MiniGameNodeStateSetUp::SetUp() {
    const List<Handle<Object>>& nodes = controller().Nodes;
    for (int i = 0; i < nodes.size(); ++i) {
        const int state = RandomizeNodeStates ? dice().range(0, maxState) : NodeStates[i];
        // Stored before the hook is raised, so that a presenter reading StateDic finds the new
        // state.
        StateDic.set(nodes[i], state);
        SetUpNodeState.raise(nodes[i], state);
    }
}

void MiniGameSetUpNodeState::onCreate() {
    stateSetUp().SetUpNodeState.add(this, &MiniGameSetUpNodeState::StateSetUp);
}

/// Shows a state as so many clockwise steps of a full turn.
class MiniGameSetUpNodeStateByRotation final : public MiniGameSetUpNodeState {
public:
    void StateSetUp(Object& go, int state) override {
        const int steps = stateSetUp().maxState;
        if (steps == 0) fail("maxState is 0");
        // With a maxState of 4, state 1 gives -90 degrees and state 3 gives -270; negative angles
        // turn clockwise.
        tween::rotate(go, -360.0f / static_cast<float>(steps) * static_cast<float>(state), 0);
    }
};

/// Steps the tapped node's state. Showing the new state is up to another behaviour.
class MiniGameIncreaseNodeStateClick final : public WithNodeStates<MiniGameNodeClick> {
public:
    Task NodeClick(Handle<Object> clickedGO) override {
        MiniGameNodeStateSetUp& states = stateSetUp();
        const int next = states.StateDic.at(clickedGO) + 1;
        // Wraps at maxState: with 4, state 2 becomes 3 and state 3 becomes 0.
        states.StateDic.set(clickedGO, next == states.maxState ? 0 : next);
        co_return;
    }
};

/// Holds when the nodes are in these states.
class MiniGameNodeStatesCompletionCheck final : public WithNodeStates<MiniGameCompletionCheck> {
public:
    static void describe(Schema<MiniGameNodeStatesCompletionCheck>& schema) {
        schema.field("CorrectState", &MiniGameNodeStatesCompletionCheck::CorrectState);
    }

    void check(ContentReport& report) const override {
        WithNodeStates::check(report);
        checkOneEach(report, "CorrectState", CorrectState.size());
    }

    bool Check(const MiniGameController& game) const override {
        const NodeTable<int>& states = stateSetUp().StateDic;
        // Compares in the order of Nodes, so states 1, 0 do not match a CorrectState of 0, 1.
        return CorrectState == readEach(game.Nodes, [&](const Object& node) { return states.at(node); });
    }

private:
    List<int> CorrectState;
};

SB_COMPONENT(MiniGameNodeStateSetUp);
SB_COMPONENT(MiniGameSetUpNodeStateByRotation);
SB_COMPONENT(MiniGameIncreaseNodeStateClick);
SB_COMPONENT(MiniGameNodeStatesCompletionCheck);

}  // namespace sb
