#pragma once

#include "engine/scene/object.h"
#include "engine/ui/input_event.h"

namespace sb {

/// The kinds of event that an object can receive.
enum class Pointer {
    Click,  ///< A press and its release on the same receiver.
    Down,
    Up,  ///< To whoever was pressed, wherever the pointer is by then.
    Enter,
    Exit,  ///< The only kind that also reaches an object that has been hidden.
    Select,
    Deselect,
    WhileSelected,  ///< Every frame.
    DragBegin,
    Drag,  ///< Whoever handles this gets the whole drag.
    DragEnd,
    Wheel,
};

/// Positions are in canvas units.
struct PointerEvent {
    Pointer kind = Pointer::Click;
    Vec2 position;
    Vec2 delta;  ///< Of a drag, the move since its last event; of the wheel, the notches.
    Vec2 pressPosition;
};

/// Lets a component hear the pointer: `class Knob : public Component, public PointerHandler`. An event
/// goes to the object that was hit or, failing that, to its nearest ancestor that handles the kind.
class PointerHandler {
public:
    virtual bool handles(Pointer kind) const = 0;
    virtual void onPointer(const PointerEvent& event) = 0;

    /// Whether `onKey` should hear the keyboard while the object is selected.
    virtual bool takesKeys() const { return false; }
    virtual void onKey(const InputEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// The object or its nearest ancestor with a running handler of that kind.
Handle<Object> receiverOf(Handle<Object> hit, Pointer kind);
/// To every handler of that kind on this very object. False when there is none.
bool deliver(Handle<Object> target, const PointerEvent& event);

}  // namespace sb
