#pragma once

#include "minigames/framework/families.h"

namespace sb {

/// Deals each node a state from 0 to `maxState` - 1, and keeps the states. The deal may happen to be solved.
class MiniGameNodeStateSetUp final : public MiniGameSetUp {
public:
    int maxState = 0;
    NodeTable<int> StateDic;
    Hooks<void, Object&, int> SetUpNodeState;  ///< Told of each state that is dealt, but not of later steps.

    static void describe(Schema<MiniGameNodeStateSetUp>& schema);
    void check(ContentReport& report) const override;
    void SetUp() override;

private:
    bool RandomizeNodeStates = false;
    List<int> NodeStates;
};

/// A member of some family that needs the `MiniGameNodeStateSetUp` on its own object.
template <class Family>
class WithNodeStates : public Family {
public:
    void check(ContentReport& report) const override {
        report.require(static_cast<bool>(this->template get<MiniGameNodeStateSetUp>()),
                       "has no MiniGameNodeStateSetUp beside it");
    }

protected:
    MiniGameNodeStateSetUp& stateSetUp() const {
        return this->template sibling<MiniGameNodeStateSetUp>("MiniGameNodeStateSetUp");
    }
};

/// Shows a dealt state on its node.
class MiniGameSetUpNodeState : public WithNodeStates<MiniGameMember> {
public:
    virtual void StateSetUp(Object& go, int state) = 0;

protected:
    void onCreate() override;
};

}  // namespace sb
