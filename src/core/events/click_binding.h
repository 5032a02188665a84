#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/ui/pointer_trigger.h"

namespace sb {

/// Holds one handler for each kind of event of its object; a new one replaces the old.
///
/// The kinds are "onClick", "onDown", "onUp", "onEnter", "onExit", "onSelect", "onUpdateSelect", "onDrag",
/// "OnBeginDrag", "onEndDrag" and "onPress" (every frame of a press), and for an object with that control
/// "ButtononClick", "onEditEnd" and "onSliderChang". Any other binds nothing.
class EventBinding : public PointerTrigger {
public:
    /// Stops "onPress" until the next press.
    void desablePress() { isPress = false; }
    static Vec2 GetInutPosition();

    void onPointer(const PointerEvent& event) override;

protected:
    static void bind(Object& target, std::string_view kind, Callback<> handler,
                     EventBinding& (*holder)(Object&));

private:
    void onFrame() override;
    void onDisable() override { desablePress(); }

    std::map<Pointer, int> listeners;
    Callback<> onPress;
    bool isPress = false;
    bool pressIsNew = false;
};

/// Binds a callback to an event of an object. The callback gets that object, or takes nothing:
/// `NewEventInterface::AddOnEvent(button, {this, &Panel::Click})`.
class NewEventInterface final : public EventBinding {
public:
    using Arguments = List<Argument>;
    using callBC = Callback<Object&>;
    using callBC1 = Callback<Object&, const Arguments&>;

    static NewEventInterface& Get(Object& target) { return target.getOrAdd<NewEventInterface>(); }

    static void AddOnEvent(Object& target, callBC callback, std::string_view kind = "onClick");
    static void AddOnEvent(Object& target, callBC1 callback, Arguments arguments);
    static void AddOnEvent(Object& target, callBC1 callback, std::string_view kind, Arguments arguments);

    /// A tap as the pointer's click or, when scene data asks for it, as the click of a button, which is
    /// added if there is none.
    static void bindTap(Object& target, callBC callback, bool asButton);
};

/// Binds an event of an object to a call by name on a receiver, with the object as its argument.
class EventInterface final : public EventBinding {
public:
    static EventInterface& Get(Object& target) { return target.getOrAdd<EventInterface>(); }

    /// Takes every kind but the beginning and the end of a drag.
    static void AddOnEvent(Object& target, Object& receiver, const std::string& method,
                           std::string_view kind);
};

}  // namespace sb
