#pragma once

#include "engine/scene/action.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace sb {

/// A value that runs from the left edge of the object to its right, set by a press or a drag.
class Slider : public Component, public PointerHandler {
public:
    static void describe(Schema<Slider>& schema);

    float min = 0;
    float max = 1;
    bool interactable = true;
    List<Action> onChange;
    Signal<float> changed;

    float value() const { return value_; }
    /// Clamped. A change is announced whoever makes it.
    void setValue(float value);

    bool handles(Pointer kind) const override;
    void onPointer(const PointerEvent& event) override;

private:
    void onCreate() override;
    void showValue();

    float value_ = 0;
    Handle<Image> fill_;
    Handle<Object> handle_;
};

}  // namespace sb
