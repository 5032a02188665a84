#pragma once

#include <string_view>

#include "engine/scene/component.h"

// Reads components by the names that scene data uses, so that a class need not open its header to the tool.

namespace sb {

/// On the object or inside it, hidden or not; of exactly that class.
List<Handle<Component>> componentsOfClass(const Object& top, std::string_view className);
/// The first on a shown object anywhere in the scene; empty if there is none.
Handle<Component> shownComponent(std::string_view className);

/// Null unless the component describes a field of that name and type.
template <class Value>
const Value* findField(const Component& component, std::string_view name) {
    const auto* field = dynamic_cast<const FieldOf<Component, Value>*>(component.type().field(name));
    return field ? &(component.*field->member) : nullptr;
}

template <class Value>
const Value& fieldOf(const Component& component, std::string_view name) {
    const Value* value = findField<Value>(component, name);
    if (!value) fail("{} describes no field \"{}\" of the type asked for", component.type().name(), name);
    return *value;
}

}  // namespace sb
