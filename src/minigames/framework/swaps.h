#pragma once

#include "minigames/framework/families.h"

namespace sb {

/// One tap picks a node and a tap on another swaps the two; the same node again drops the pick.
class MiniGameSwapClick final : public MiniGameNodeClick {
public:
    Hooks<Task, Handle<Object>, Handle<Object>> SwapBehavior;

    void check(ContentReport& report) const override;
    Task NodeClick(Handle<Object> clickedGO) override;

private:
    Handle<Object> selectedGO;
};

/// Says what a swap does, for the `MiniGameSwapClick` on its own object.
class MiniGameSwapBehavior : public MiniGameMember {
public:
    void check(ContentReport&) const override { swapClick(); }
    /// `go1` is the node of the second tap.
    virtual Task Swap(Handle<Object> go1, Handle<Object> go2) = 0;

protected:
    void onCreate() override;
    MiniGameSwapClick& swapClick() const { return sibling<MiniGameSwapClick>("MiniGameSwapClick"); }
};

}  // namespace sb
