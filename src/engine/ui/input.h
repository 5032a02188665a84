#pragma once

#include <deque>

#include "engine/base/service.h"
#include "engine/ui/pointer.h"

namespace sb {

/// Turns what the player does into events on objects, at the start of each frame.
class Input : public Service<Input> {
public:
    /// How far a press must move to become a drag, in canvas units.
    static constexpr float dragThreshold = 10;

    void post(InputEvent event) { queue_.push_back(std::move(event)); }
    /// A second press waits for the next frame, so that it meets the outcome of the first.
    void dispatch();
    bool hasPending() const { return !queue_.empty(); }

    /// An event from code, to this very object. False when nothing on it handles the kind.
    bool send(Object& target, Pointer kind) { return deliver(target, eventOf(kind)); }

    /// The object of the frontmost graphic that catches a tap there.
    Handle<Object> hitTest(Vec2 point) const;

    /// What was last pressed, if it handles `Select`.
    Handle<Object> selected() const { return selected_; }
    void select(Handle<Object> object);
    /// Whether something waits for typing.
    bool wantsText() const;

    // The raw state, whatever lies under the pointer.

    /// In canvas units.
    Vec2 pointerPosition() const { return position_; }
    bool pointerHeld() const { return held_; }
    /// In this frame. Both hold after a very quick tap.
    bool pointerWentDown() const { return wentDown_; }
    bool pointerWentUp() const { return wentUp_; }
    bool keyHeld(Key key) const { return keysHeld_.contains(key); }
    bool keyWentDown(Key key) const { return keysPressed_.contains(key); }
    /// The arrow keys, each axis -1, 0 or 1.
    Vec2 arrows() const;

private:
    /// Who has a part in the press that is under way.
    struct Press {
        Handle<Object> pressed;
        Handle<Object> clickable;
        Handle<Object> draggable;
        List<Handle<Object>> sensors;
        Vec2 draggedTo;
        bool dragging = false;
    };

    void handle(const InputEvent& event);
    void moveTo(Vec2 position);
    void press();
    void drag();
    void release(bool mayClick);
    void type(const InputEvent& event);
    void updateHover();
    /// Like `deliver`, unless a scene is loading.
    void notify(Handle<Object> target, Pointer kind, Vec2 delta = {});
    PointerEvent eventOf(Pointer kind, Vec2 delta = {}) const {
        return {kind, position_, delta, pressPosition_};
    }

    std::deque<InputEvent> queue_;
    Press press_;
    List<Handle<Object>> hovered_;
    Handle<Object> selected_;
    List<Key> keysHeld_;
    List<Key> keysPressed_;
    Vec2 position_;
    Vec2 pressPosition_;
    bool present_ = false;
    bool held_ = false;
    bool wentDown_ = false;
    bool wentUp_ = false;
};

inline Input& input() {
    return Input::current();
}

}  // namespace sb
