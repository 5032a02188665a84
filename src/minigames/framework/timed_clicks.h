#pragma once

#include "engine/tween/tween.h"
#include "minigames/framework/families.h"

namespace sb {

/// A behaviour that waits, begins something, and keeps the controller busy while that lasts.
class MiniGameTimedClick : public MiniGameNodeClick {
public:
    // In milliseconds of real time.
    int StartDelay = 0;
    int Duration = 0;

    static void describe(Schema<MiniGameTimedClick>& schema);
    Task NodeClick(Handle<Object> clickedGO) final;

private:
    virtual Tween begin(Object& clicked, float seconds) = 0;
    virtual void end() {}
};

/// Moves the tapped object by a step.
class MiniGameMoveClick final : public MiniGameTimedClick {
public:
    float MoveX = 0;
    float MoveY = 0;
    Ease MoveStyle = Ease::OutQuad;

    static void describe(Schema<MiniGameMoveClick>& schema);

private:
    Tween begin(Object& clicked, float seconds) override;
};

}  // namespace sb
