#pragma once

#include "engine/scene/component.h"

namespace sb {

/// One thing that scene data asks for when a button is pressed or a clip ends:
/// `{show: path}`, `{hide: path}`, `{destroy: path}` or `{call: method, on: path, with: argument}`.
/// `{call: Class.method}` goes to the one component of that class in the running game, such as a manager.
struct Action {
    enum class Kind { Call, Show, Hide, Destroy };
    static constexpr const char* kindWords = "action";

    Kind kind = Kind::Call;
    Handle<Object> target;
    const ComponentType* managerClass = nullptr;
    std::string method;
    Argument argument;
};

/// In order. An action whose target is gone is skipped.
void perform(const List<Action>& actions);

void readField(const FieldSource& source, Action& action);
void relink(Action& action, const Counterparts& counterparts);

}  // namespace sb
