/*
 * Turns a press or drag into a value and shows it through the optional fill and handle. Input goes
 * through `setValue`, which clamps, redraws and then announces, so listeners already see the new
 * value.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/ui/hotspot.h"

namespace sb {

void Slider::describe(Schema<Slider>& schema) {
    schema.field("value", &Slider::value_);
    schema.field("min", &Slider::min);
    schema.field("max", &Slider::max);
    schema.field("interactable", &Slider::interactable);
    schema.field("onChange", &Slider::onChange);
    schema.optionalChild("fill", &Slider::fill_);
    schema.optionalChild("handle", &Slider::handle_);
}

void Slider::onCreate() {
    makeTouchable(object());
    showValue();
}

void Slider::setValue(float value) {
    // With `max` below `min` this gives `min`, where `std::clamp` would be undefined.
    value = std::max(min, std::min(value, max));
    if (value == value_) return;
    value_ = value;
    showValue();
    perform(onChange);
    changed(value);
}

void Slider::showValue() {
    // Clamped again because scene data writes `value_` directly.
    const float part = max > min ? std::clamp((value_ - min) / (max - min), 0.0f, 1.0f) : 0;
    if (fill_) fill_->fill = part;
    if (handle_) handle_->position.x = mix(object().rect().min.x, object().rect().max.x, part);
}

bool Slider::handles(Pointer kind) const {
    return kind == Pointer::Down || kind == Pointer::Drag || kind == Pointer::Click;
}

void Slider::onPointer(const PointerEvent& event) {
    // The click is taken only so that the panel behind does not close on it.
    if (event.kind == Pointer::Click || !interactable || object().size.x <= 0) return;
    // On a width of 200 with a central pivot, local x 50 is 150 / 200 = 0.75 of the way. A drag
    // past the edge goes beyond 0 to 1 and is clamped by `setValue`.
    setValue(mix(min, max, (object().toLocal(event.position).x - object().rect().min.x) / object().size.x));
}

SB_COMPONENT(Slider);

}  // namespace sb
