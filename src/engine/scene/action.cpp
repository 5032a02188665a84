#include "engine/scene/action.h"

namespace sb {
namespace {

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
    action = {Action::Kind::Call, on ? on->object() : Handle(source.owner()), method.text()};
    if (!action.target) method.reject("the call has no target");

    for (const auto& component : action.target->ownedComponents()) {
        for (const Method* overload : component->type().methods(action.method)) {
            if (with.has_value() == std::holds_alternative<std::monostate>(overload->parameter)) continue;
            if (with) action.argument = readArgument(*with, overload->parameter);
            return;
        }
    }
    method.reject(fmt::format("no component of \"{}\" has a method \"{}\" {} an argument",
                              action.target->name, action.method, with ? "with" : "without"));
}

}  // namespace

void perform(const List<Action>& actions) {
    for (const Action& action : actions) {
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
        if (!target || source.members().size() != 1) continue;
        action = {kind, target->object()};
        return;
    }
    source.reject("an action is one of call, show, hide and destroy");
}

void relink(Action& action, const Counterparts& counterparts) {
    relink(action.target, counterparts);
    if (auto* object = std::get_if<Handle<Object>>(&action.argument)) relink(*object, counterparts);
    if (auto* transform = std::get_if<Transform>(&action.argument)) relink(transform->object, counterparts);
}

}  // namespace sb
