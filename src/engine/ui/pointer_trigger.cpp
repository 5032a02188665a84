/*
 * Turns pointer events into the actions of scene data and the signals of code. `handles` decides
 * which events the object claims, and `onPointer` then runs the actions before the signal of the
 * same kind.
 */
#include "engine/ui/pointer_trigger.h"

namespace sb {

void PointerTrigger::describe(Schema<PointerTrigger>& schema) {
    schema.field("onClick", &PointerTrigger::click_);
    schema.field("onDown", &PointerTrigger::down_);
    schema.field("onUp", &PointerTrigger::up_);
    schema.field("onEnter", &PointerTrigger::enter_);
    schema.field("onExit", &PointerTrigger::exit_);
    schema.field("onDragBegin", &PointerTrigger::dragBegin_);
    schema.field("onDrag", &PointerTrigger::drag_);
    schema.field("onDragEnd", &PointerTrigger::dragEnd_);
}

const List<Action>* PointerTrigger::actionsFor(Pointer kind) const {
    switch (kind) {
        case Pointer::Click: return &click_;
        case Pointer::Down: return &down_;
        case Pointer::Up: return &up_;
        case Pointer::Enter: return &enter_;
        case Pointer::Exit: return &exit_;
        case Pointer::DragBegin: return &dragBegin_;
        case Pointer::Drag: return &drag_;
        case Pointer::DragEnd: return &dragEnd_;
        // The remaining kinds have no actions, but code can still listen for them through `on`.
        default: return nullptr;
    }
}

bool PointerTrigger::listensFor(Pointer kind) const {
    const List<Action>* actions = actionsFor(kind);
    // Looks with `contains` and `at`, since `[]` would add an empty signal for each kind asked
    // about.
    return (actions && !actions->empty()) || (signals_.contains(kind) && !signals_.at(kind).empty());
}

bool PointerTrigger::handles(Pointer kind) const {
    if (kind == Pointer::Drag) {
        // The handler of `Drag` gets the whole drag, so a listener for just its beginning or end
        // must claim it too.
        return listensFor(Pointer::DragBegin) || listensFor(Pointer::Drag) || listensFor(Pointer::DragEnd);
    }
    return kind != Pointer::Wheel || listensFor(kind);
}

void PointerTrigger::onPointer(const PointerEvent& event) {
    if (const List<Action>* actions = actionsFor(event.kind)) perform(*actions);
    if (signals_.contains(event.kind)) on(event.kind)(event);
}

SB_COMPONENT(PointerTrigger);

}  // namespace sb
