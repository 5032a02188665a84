/*
 * Turns scene data into actions and carries them out. Reading a call looks up its method among the
 * receiver's component types, so a wrong name or argument is rejected at loading, and the chosen
 * overload decides the argument's type. Performing then goes to the target object, or searches the
 * stage when the call names a class.
 */
#include "engine/scene/action.h"

#include "engine/scene/world.h"

namespace sb {
namespace {

// `kind` is a copy of the overload's parameter: the alternative it holds picks the type to read,
// and it is returned filled.
Argument readArgument(const FieldSource& source, Argument kind) {
    std::visit(
        [&]<class T>(T& value) {
            if constexpr (std::is_same_v<T, Transform>) {
                readField(source, value.object);
            } else if constexpr (!std::is_same_v<T, std::monostate>) {
                readField(source, value);
            }
        },
        kind);
    return kind;
}

void readCall(const FieldSource& source, const FieldSource& method, Action& action) {
    for (const FieldSource& member : source.members()) {
        const std::string& key = member.key();
        if (key != "call" && key != "on" && key != "with") member.reject("a call has no \"" + key + "\"");
    }
    const auto on = source.member("on");
    const auto with = source.member("with");
    action = {.method = method.text()};
    List<const ComponentType*> receivers;
    // "Score.add" without `on` becomes class "Score" and method "add". An unknown class leaves no
    // receivers, so the call is rejected at the end.
    if (const size_t dot = action.method.rfind('.'); dot != std::string::npos && !on) {
        action.managerClass = ComponentType::named(action.method.substr(0, dot));
        action.method.erase(0, dot + 1);
        // Without `on`, the receiver is the object that owns this data.
        if (action.managerClass) receivers.push_back(action.managerClass);
    } else if ((action.target = on ? on->object() : Handle(source.owner()))) {
        for (const auto& component : action.target->ownedComponents())
            receivers.push_back(&component->type());
    }

    for (const ComponentType* receiver : receivers) {
        for (const Method* overload : receiver->methods(action.method)) {
            // Skips an overload when just one side has an argument. The first that fits wins, so
            // among overloads with a parameter their order decides.
            if (with.has_value() == std::holds_alternative<std::monostate>(overload->parameter)) continue;
            if (with) action.argument = readArgument(*with, overload->parameter);
            return;
        }
    }
    method.reject(fmt::format("nothing there has a method \"{}\" {} an argument", method.text(),
                              with ? "with" : "without"));
}

void callManager(const Action& action) {
    for (Component& component : world().stage().getAllBelow<Component>()) {
        // Stops at the first component of exactly this class that accepts the call.
        if (&component.type() == action.managerClass && component.tryCall(action.method, action.argument))
            return;
    }
    log::error("there is no {} to receive \"{}\"", action.managerClass->name(), action.method);
}

}  // namespace

void perform(const List<Action>& actions) {
    for (const Action& action : actions) {
        if (action.managerClass) callManager(action);
        // Also ends the turn of a manager call, whose target `readCall` leaves empty.
        if (!action.target) continue;
        switch (action.kind) {
            case Action::Kind::Call: action.target->call(action.method, action.argument); break;
            case Action::Kind::Show: action.target->show(); break;
            case Action::Kind::Hide: action.target->hide(); break;
            case Action::Kind::Destroy: action.target->destroy(); break;
        }
    }
}

void readField(const FieldSource& source, Action& action) {
    if (const auto method = source.member("call")) return readCall(source, *method, action);

    using enum Action::Kind;
    for (const auto& [key, kind] : {std::pair{"show", Show}, {"hide", Hide}, {"destroy", Destroy}}) {
        const auto target = source.member(key);
        // The key must stand alone: `show` beside `hide` matches neither and is rejected below.
        if (!target || source.members().size() != 1) continue;
        action = {kind, target->object()};
        return;
    }
    source.reject("an action is one of call, show, hide and destroy");
}

void relink(Action& action, const Counterparts& counterparts) {
    relink(action.target, counterparts);
    // An argument can refer to an object as well, directly or as a `Transform`, and has to follow
    // the counterparts just as the target does.
    if (auto* object = std::get_if<Handle<Object>>(&action.argument)) relink(*object, counterparts);
    if (auto* transform = std::get_if<Transform>(&action.argument)) relink(transform->object, counterparts);
}

}  // namespace sb
