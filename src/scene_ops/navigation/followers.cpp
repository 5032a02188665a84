// Objects that keep to another object, or to the pointer.

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace sb {
namespace {

/// Stays where its target is.
class GoTarget final : public Component {
public:
    static void describe(Schema<GoTarget>& schema) { schema.field("target", &GoTarget::target); }

private:
    void onFrame() override { object().setWorldPosition(target->worldPosition()); }

    Handle<Object> target;
};

/// Keeps its target's place and angle, and undoes the sideways scale of another object.
class PosTarget final : public Component {
public:
    static void describe(Schema<PosTarget>& schema) {
        schema.field("target", &PosTarget::target);
        schema.field("scaleTarget", &PosTarget::scaleTarget);
    }

private:
    void onFixedStep() override { onFrame(); }
    void onFrame() override {
        object().setWorldPosition(target->worldPosition());
        object().setWorldAngle(target->worldAngle());
        object().scale = {1 / std::max(scaleTarget->scale.x, 0.01f), 1};
    }

    Handle<Object> target;
    Handle<Object> scaleTarget;
};

/// Pulls a picture sideways with the pointer, up to a stop on the right. The point that was grabbed stays
/// under the finger, so a picture wider than the screen can be brought to either end without reaching the
/// screen's edge.
class Office_BGMove final : public Component, public PointerHandler {
public:
    static void describe(Schema<Office_BGMove>& schema) {
        schema.field("draging_image", &Office_BGMove::draging_image);
    }

    bool handles(Pointer kind) const override { return kind == Pointer::DragBegin || kind == Pointer::Drag; }
    void onPointer(const PointerEvent& event) override {
        if (!draging_image) return;
        const Object& parent = *draging_image->parent();
        if (event.kind == Pointer::DragBegin) {
            grab = draging_image->position.x - parent.toLocal(event.pressPosition).x;
            return;
        }
        draging_image->position = {std::min(parent.toLocal(event.position).x + grab, 700.0f), 0};
    }

private:
    Handle<Object> draging_image;
    float grab = 0;
};

}  // namespace

SB_COMPONENT(GoTarget);
SB_COMPONENT(PosTarget);
SB_COMPONENT(Office_BGMove);

}  // namespace sb
