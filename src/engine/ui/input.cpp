/*
 * Takes queued player input once a frame, keeps the raw pointer and key state, and sends events to
 * the objects concerned. A press fixes its receivers in `press_`; moves may turn it into a drag,
 * and the release empties it before anyone is told. While a scene loads, the raw position and held
 * state go on being tracked, but `notify` stays silent.
 */
#include "engine/ui/input.h"

#include <utility>

#include "engine/scene/scenes.h"
#include "engine/ui/stacking.h"

namespace sb {
namespace {

Handle<Component> typistOf(Handle<Object> object) {
    if (!object) return {};
    for (const auto& component : object->ownedComponents()) {
        const auto* handler = dynamic_cast<PointerHandler*>(component.get());
        if (handler && component->running() && handler->takesKeys()) return *component;
    }
    return {};
}

}  // namespace

void Input::dispatch() {
    wentDown_ = wentUp_ = false;
    keysPressed_.clear();
    const bool still = queue_.empty();
    while (!queue_.empty()) {
        // For down, up, down in one queue, the first two are handled now, so both flags are set,
        // and the last stays queued.
        if (queue_.front().type == InputEvent::Type::PointerDown && (wentDown_ || wentUp_)) break;
        const InputEvent event = std::move(queue_.front());
        queue_.pop_front();
        handle(event);
    }
    // Things also move, appear and vanish under a pointer that stays where it is.
    if (still) updateHover();
    // An object that has left the active tree is dropped without a `Deselect`.
    if (selected_ && !selected_->activeInTree()) selected_ = {};
    notify(selected_, Pointer::WhileSelected);
}

void Input::handle(const InputEvent& event) {
    using enum InputEvent::Type;
    switch (event.type) {
        case PointerMove: return moveTo(event.position);
        case PointerDown:
            // The release of the last press can get lost, as when the window loses the focus.
            if (held_) release(false);
            moveTo(event.position);
            return press();
        case PointerUp:
            moveTo(event.position);
            if (held_) release(true);
            // The handlers of the release may have changed what lies under the pointer.
            return updateHover();
        case PointerLeave: present_ = false; return updateHover();
        case Wheel:
            return notify(receiverOf(hitTest(event.position), Pointer::Wheel), Pointer::Wheel, event.wheel);
        case KeyUp: keysHeld_.remove(event.key); return;
        case KeyDown:
        case Text: return type(event);
    }
}

void Input::moveTo(Vec2 position) {
    position_ = position;
    present_ = true;
    updateHover();
    if (press_.draggable) drag();
}

void Input::press() {
    held_ = true;
    pressPosition_ = position_;
    // `held_` is already set, so the raw state is right, but a press during loading gets no
    // receivers.
    if (scenes().isLoading()) return;
    wentDown_ = true;

    Stacking stacking;
    const Handle<Object> hit = stacking.refresh().hitTest(position_);
    press_ = {.pressed = receiverOf(hit, Pointer::Down),
              .clickable = receiverOf(hit, Pointer::Click),
              .draggable = receiverOf(hit, Pointer::Drag),
              .sensors = stacking.sensorsAt(position_),
              .draggedTo = position_};
    // An object that handles `Up` but not `Down` still gets its `Up`.
    if (!press_.pressed) press_.pressed = receiverOf(hit, Pointer::Up);
    // Otherwise an object that is both would hear `Down` and `Up` twice.
    press_.sensors.remove(press_.pressed);

    select(receiverOf(hit, Pointer::Select));
    notify(press_.pressed, Pointer::Down);
    for (const Handle<Object>& sensor : press_.sensors) notify(sensor, Pointer::Down);
}

// Nothing is sent until the pointer is 10 units from where it was pressed. `draggedTo` stays at
// the press until then, so no movement is lost: after moves to 6 and then 12 units, the first
// `Drag` has a delta of 12.
void Input::drag() {
    if (!press_.dragging) {
        if (distance(position_, pressPosition_) < dragThreshold) return;
        press_.dragging = true;
        // A drag takes the click from any other object, and the pressed one gets its `Up` at once.
        // Emptying `pressed` keeps the release from sending a second.
        if (press_.clickable != press_.draggable) press_.clickable = {};
        if (press_.pressed != press_.draggable) notify(std::exchange(press_.pressed, {}), Pointer::Up);
        notify(press_.draggable, Pointer::DragBegin);
    }
    const Vec2 delta = position_ - std::exchange(press_.draggedTo, position_);
    if (delta != Vec2{}) notify(press_.draggable, Pointer::Drag, delta);
}

void Input::release(bool mayClick) {
    held_ = false;
    wentUp_ = !scenes().isLoading();
    const Press ended = std::exchange(press_, {});
    // A click needs the release to find the same receiver as the press. This is settled before
    // `Up` goes out, since its handlers may change the scene.
    const bool clicks = mayClick && ended.clickable == receiverOf(hitTest(position_), Pointer::Click);

    notify(ended.pressed, Pointer::Up);
    for (const Handle<Object>& sensor : ended.sensors) notify(sensor, Pointer::Up);
    if (clicks) notify(ended.clickable, Pointer::Click);
    if (ended.dragging) notify(ended.draggable, Pointer::DragEnd);
}

void Input::type(const InputEvent& event) {
    if (scenes().isLoading()) return;
    // A repeated `KeyDown` of a held key is not a new press, but it still reaches the typist
    // below, so holding Backspace goes on deleting.
    if (event.type == InputEvent::Type::KeyDown && !keyHeld(event.key)) {
        keysHeld_.push_back(event.key);
        keysPressed_.push_back(event.key);
    }
    if (const Handle<Component> typist = typistOf(selected_)) {
        guarded(*typist, [&] { dynamic_cast<PointerHandler&>(*typist).onKey(event); });
    }
}

void Input::updateHover() {
    List<Handle<Object>> under;
    if (present_) {
        static Stacking stacking;
        under = stacking.refresh().sensorsAt(position_);
        // All ancestors of the hit object count as hovered, so moving from a child onto its parent
        // sends the parent neither `Exit` nor `Enter`.
        for (Handle<Object> object = stacking.hitTest(position_); object; object = object->parent()) {
            if (!under.contains(object)) under.push_back(object);
        }
    }
    const List<Handle<Object>> before = std::exchange(hovered_, under);
    for (const Handle<Object>& object : before) {
        if (!under.contains(object)) notify(object, Pointer::Exit);
    }
    for (const Handle<Object>& object : under) {
        if (!before.contains(object)) notify(object, Pointer::Enter);
    }
}

void Input::notify(Handle<Object> target, Pointer kind, Vec2 delta) {
    if (!scenes().isLoading()) deliver(target, eventOf(kind, delta));
}

Handle<Object> Input::hitTest(Vec2 point) const {
    return Stacking().refresh().hitTest(point);
}

void Input::select(Handle<Object> object) {
    if (selected_ == object) return;
    notify(std::exchange(selected_, object), Pointer::Deselect);
    // A handler of `Deselect` may have selected something else, in which case this object must not
    // hear `Select`.
    if (selected_ == object) notify(object, Pointer::Select);
}

bool Input::wantsText() const {
    return static_cast<bool>(typistOf(selected_));
}

Vec2 Input::arrows() const {
    const auto axis = [this](Key less, Key more) {
        // Opposite keys held together cancel out: 1 - 1 = 0.
        return static_cast<float>(keyHeld(more) - keyHeld(less));
    };
    return {axis(Key::Left, Key::Right), axis(Key::Down, Key::Up)};
}

}  // namespace sb
