#include "engine/scene/schema.h"

#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/component.h"

namespace sb {
namespace {

struct Registry {
    std::map<std::string, ComponentType, std::less<>> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace

ComponentType& ComponentType::enrol(std::string_view name, const std::type_info& type, Factory factory,
                                    bool (*isInstance)(const Entity&), std::string_view source) {
    const auto [entry, isNew] = registry().byName.try_emplace(std::string(name));
    if (!isNew) fail("two component classes are named {}", name);
    ComponentType& enrolled = entry->second;
    enrolled.name_ = name;
    enrolled.source_ = source;
    enrolled.factory_ = factory;
    enrolled.isInstance_ = isInstance;
    registry().byType[type] = &enrolled;
    return enrolled;
}

const ComponentType* ComponentType::named(std::string_view name) {
    const auto found = registry().byName.find(name);
    return found != registry().byName.end() && found->second.factory_ ? &found->second : nullptr;
}

const ComponentType& ComponentType::of(const std::type_info& type) {
    const auto found = registry().byType.find(type);
    if (found == registry().byType.end()) fail("the component class {} is not registered", type.name());
    return *found->second;
}

List<std::string> ComponentType::names() {
    List<std::string> all;
    for (const auto& [name, type] : registry().byName) {
        if (type.factory_) all.push_back(name);
    }
    return all;
}

std::unique_ptr<Component> ComponentType::create() const {
    if (!factory_) fail("{} is only a base of other components", name_);
    std::unique_ptr<Component> component = factory_();
    component->type_ = this;
    return component;
}

const List<const ComponentType*>& ComponentType::lineage() const {
    if (lineage_.empty()) {
        // The language cannot list a class's bases, but an instance can be asked about each candidate.
        const std::unique_ptr<Component> sample = create();
        lineage_.push_back(this);
        for (const auto& [name, type] : registry().byName) {
            if (&type != this && type.isInstance_(*sample)) lineage_.push_back(&type);
        }
    }
    return lineage_;
}

const Field<Component>* ComponentType::field(std::string_view name) const {
    for (const ComponentType* type : lineage()) {
        for (const auto& field : type->fields_) {
            if (field->name == name) return field.get();
        }
    }
    return nullptr;
}

List<const Method*> ComponentType::methods(std::string_view name) const {
    List<const Method*> overloads;
    for (const ComponentType* type : lineage()) {
        for (const Method& method : type->methods_) {
            if (method.name == name) overloads.push_back(&method);
        }
    }
    return overloads;
}

const Method* ComponentType::method(std::string_view name, const Argument& argument) const {
    const List<const Method*> overloads = methods(name);
    for (const size_t kind : {argument.index(), Argument().index()}) {
        for (const Method* overload : overloads) {
            if (overload->parameter.index() == kind) return overload;
        }
    }
    return nullptr;
}

List<std::string> ComponentType::findChildren(Component& component) const {
    List<std::string> missing;
    for (const ComponentType* type : lineage()) {
        for (const ChildLink& link : type->children_) {
            const std::string& path = link.field->name;
            if (!link.fill(component, component.find(path)) && link.required) missing.push_back(path);
        }
    }
    return missing;
}

void ComponentType::copyFields(const Component& from, Component& to, const Counterparts& counterparts) const {
    for (const ComponentType* type : lineage()) {
        for (const auto& field : type->fields_) field->copy(from, to, counterparts);
        for (const ChildLink& link : type->children_) link.field->copy(from, to, counterparts);
    }
}

}  // namespace sb
