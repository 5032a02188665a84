#include "minigames/framework/timed_clicks.h"

#include "engine/ui/image.h"

namespace sb {

void MiniGameTimedClick::describe(Schema<MiniGameTimedClick>& schema) {
    schema.field("StartDelay", &MiniGameTimedClick::StartDelay);
    schema.field("Duration", &MiniGameTimedClick::Duration);
}

Task MiniGameTimedClick::NodeClick(Handle<Object> clickedGO) {
    co_await milliseconds(StartDelay);
    const Tween change = begin(clickedGO, static_cast<float>(Duration) / 1000);
    co_await milliseconds(Duration);
    // Tweens run in game time, which lags after a slow frame. The next step starts from where this one
    // ends, so a wheel would creep out of its window.
    change.complete();
    end();
}

void MiniGameMoveClick::describe(Schema<MiniGameMoveClick>& schema) {
    schema.field("MoveX", &MiniGameMoveClick::MoveX);
    schema.field("MoveY", &MiniGameMoveClick::MoveY);
    schema.field("MoveStyle", &MiniGameMoveClick::MoveStyle);
}

Tween MiniGameMoveClick::begin(Object& clicked, float seconds) {
    return tween::move(clicked, clicked.position + Vec2{MoveX, MoveY}, seconds).ease(MoveStyle);
}

/// Fades the tapped object's image to an alpha.
class MiniGameFadeClick final : public MiniGameTimedClick {
public:
    static void describe(Schema<MiniGameFadeClick>& schema) {
        schema.field("TargetValue", &MiniGameFadeClick::TargetValue);
        schema.field("FadeStyle", &MiniGameFadeClick::FadeStyle);
    }

private:
    Tween begin(Object& clicked, float seconds) override {
        return tween::fade(imageOf(clicked), TargetValue, seconds).ease(FadeStyle);
    }

    float TargetValue = 0;
    Ease FadeStyle = Ease::OutQuad;
};

/// Turns the tapped object by a step, which counts from its angle on the canvas and not in its parent.
class MiniGameRotateClick final : public MiniGameTimedClick {
public:
    static void describe(Schema<MiniGameRotateClick>& schema) {
        schema.field("RotateValue", &MiniGameRotateClick::RotateValue);
        schema.field("RotateStyle", &MiniGameRotateClick::RotateStyle);
    }

private:
    Tween begin(Object& clicked, float seconds) override {
        return tween::rotate(clicked, clicked.worldAngle() + RotateValue, seconds).ease(RotateStyle);
    }

    float RotateValue = 0;
    Ease RotateStyle = Ease::OutQuad;
};

/// Shows or hides one object for a moment, whichever node is tapped.
class MiniGameTemporarySetActiveClick final : public MiniGameTimedClick {
public:
    static void describe(Schema<MiniGameTemporarySetActiveClick>& schema) {
        schema.field("GO", &MiniGameTemporarySetActiveClick::GO);
        schema.field("Active", &MiniGameTemporarySetActiveClick::Active);
    }

private:
    Tween begin(Object&, float) override {
        GO->setActive(Active);
        return {};
    }
    void end() override { GO->setActive(!Active); }

    Handle<Object> GO;
    bool Active = false;
};

SB_COMPONENT_BASE(MiniGameTimedClick);
SB_COMPONENT(MiniGameMoveClick);
SB_COMPONENT(MiniGameFadeClick);
SB_COMPONENT(MiniGameRotateClick);
SB_COMPONENT(MiniGameTemporarySetActiveClick);

}  // namespace sb
