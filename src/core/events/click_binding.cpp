/*
 * Turns the name of an event kind into a subscription on an object. AddOnEvent and bindTap wrap
 * their callback as a handler without arguments and hand it to bind, which puts it on the object's
 * own control or on the pointer signals of a holder component. The holder also tracks the press:
 * onPointer sets the flags that onFrame reads to repeat onPress.
 */
#include "core/events/click_binding.h"

#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"

namespace sb {
namespace {

constexpr std::pair<std::string_view, Pointer> pointerKinds[] = {
    {"onClick", Pointer::Click},
    {"onDown", Pointer::Down},
    {"onUp", Pointer::Up},
    {"onEnter", Pointer::Enter},
    {"onExit", Pointer::Exit},
    {"onSelect", Pointer::Select},
    {"onUpdateSelect", Pointer::WhileSelected},
    {"onDrag", Pointer::Drag},
    {"OnBeginDrag", Pointer::DragBegin},
    {"onEndDrag", Pointer::DragEnd},
};

// Empties the whole signal, so listeners that other code put on the same control go too.
template <class... Args>
void makeOnlyListener(Signal<Args...>& signal, Object& target, const Callback<>& handler) {
    signal.clear();
    signal.add({&target, handler});
}

template <class Binding>
EventBinding& holderOn(Object& target) {
    return Binding::Get(target);
}

}  // namespace

SB_COMPONENT(NewEventInterface);
SB_COMPONENT(EventInterface);

Vec2 EventBinding::GetInutPosition() {
    return input().pointerPosition();
}

// The three control kinds need their control on the target already, as the result of get is used
// unchecked. The holder is asked for only in the other kinds, so binding a button's click adds no
// component.
void EventBinding::bind(Object& target, std::string_view kind, Callback<> handler,
                        EventBinding& (*holder)(Object&)) {
    if (kind == "ButtononClick") return makeOnlyListener(target.get<Button>()->clicked, target, handler);
    if (kind == "onEditEnd") return makeOnlyListener(target.get<InputField>()->editEnded, target, handler);
    if (kind == "onSliderChang") return makeOnlyListener(target.get<Slider>()->changed, target, handler);
    if (kind == "onPress") holder(target).onPress = handler;

    for (const auto& [name, pointerKind] : pointerKinds) {
        if (name != kind) continue;
        EventBinding& binding = holder(target);
        // Holds the id from the last add, so rebinding removes this holder's own listener and not
        // the rest of the signal.
        int& listener = binding.listeners[pointerKind];
        binding.on(pointerKind).remove(listener);
        listener = binding.on(pointerKind).add({&target, handler});
    }
}

void EventBinding::onPointer(const PointerEvent& event) {
    // Set before the base class gets the event, so a desablePress called from there is not
    // overwritten.
    if (event.kind == Pointer::Down) isPress = pressIsNew = true;
    if (event.kind == Pointer::Up) isPress = false;
    PointerTrigger::onPointer(event);
}

void EventBinding::onFrame() {
    // The first frame after a press only uses up pressIsNew; onPress runs from the second frame
    // on.
    if (isPress && !std::exchange(pressIsNew, false)) onPress();
}

void NewEventInterface::AddOnEvent(Object& target, callBC callback, std::string_view kind) {
    bind(target, kind, {&target, [&target, callback] { callback(target); }}, holderOn<NewEventInterface>);
}

void NewEventInterface::AddOnEvent(Object& target, callBC1 callback, Arguments arguments) {
    AddOnEvent(target, std::move(callback), "onClick", std::move(arguments));
}

void NewEventInterface::AddOnEvent(Object& target, callBC1 callback, std::string_view kind,
                                   Arguments arguments) {
    AddOnEvent(target, callBC(&target, [=](Object& bound) { callback(bound, arguments); }), kind);
}

void NewEventInterface::bindTap(Object& target, callBC callback, bool asButton) {
    // Must come before AddOnEvent, since bind expects the Button to exist.
    if (asButton) target.getOrAdd<Button>();
    AddOnEvent(target, std::move(callback), asButton ? "ButtononClick" : "onClick");
}

void EventInterface::AddOnEvent(Object& target, Object& receiver, const std::string& method,
                                std::string_view kind) {
    if (kind == "OnBeginDrag" || kind == "onEndDrag") return;
    const auto call = [&receiver, method, bound = Handle(target)] { receiver.call(method, bound); };
    bind(target, kind, {&receiver, call}, holderOn<EventInterface>);
}

}  // namespace sb
