/*
 * Keeps the register of component classes and answers what each one has. enrol files a class under
 * its name and its C++ type, and named and of find it again. Questions about fields, methods,
 * child links and counts walk lineage, which lists the class itself first and then its registered
 * bases, so its own entries come before inherited ones. lineage needs a sample instance, so these
 * questions fail for a class without a factory.
 */
#include "engine/scene/schema.h"

#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/component.h"

namespace sb {

std::string detail::shownNumber(float value) {
    return fmt::format("{}", value);
}

std::string detail::componentName(const std::type_info& type) {
    return ComponentType::of(type).name();
}

std::string Count::words() const {
    // {2, 2} gives "exactly 2" and {1, 3} gives "1 to 3"; the largest int as most stands for no
    // upper limit.
    if (least == most) return fmt::format("exactly {}", least);
    if (most == std::numeric_limits<int>::max()) return fmt::format("at least {}", least);
    return fmt::format("{} to {}", least, most);
}

namespace {

/// What a method takes, by the index of the argument's kind.
const char* parameterWords(const Argument& parameter) {
    // Must keep the order of the kinds in Argument, since the index is used unchecked. A new kind
    // needs its word here.
    static const char* const kinds[] = {"", "int", "float", "bool", "text", "colour", "object", "place"};
    return kinds[parameter.index()];
}

template <class T, class Flag>
std::optional<T> firstDeclared(const List<const ComponentType*>& lineage, Flag flag) {
    // The first declaration wins, so a class overrides its bases. An empty result means that none
    // declared it, which is not the same as a declared false or empty text.
    for (const ComponentType* type : lineage) {
        if (const std::optional<T>& value = flag(*type)) return value;
    }
    return std::nullopt;
}

struct Registry {
    // Owns the types. A std::map does not move its entries, so the pointers in byType and in
    // lineages stay valid as more classes are enrolled.
    std::map<std::string, ComponentType, std::less<>> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

Registry& registry() {
    // Built on first use, so classes can be enrolled while static objects are still being
    // initialised.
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
    // A null factory marks a class that is only a base: named and names leave it out, but of and
    // lineage still find it.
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
    // Set after construction, so a component's constructor cannot rely on its type.
    component->type_ = this;
    return component;
}

const List<const ComponentType*>& ComponentType::lineage() const {
    // Worked out once and kept, so the bases must be enrolled before the first call.
    if (lineage_.empty()) {
        // The language cannot list a class's bases, but an instance can be asked about each candidate.
        const std::unique_ptr<Component> sample = create();
        lineage_.push_back(this);
        // Follows the map, so bases come in order of name, not of descent.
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
    // The argument's own kind is tried first, then a method without a parameter. Called with an
    // int, f(int) wins over f(), and f() is taken if there is no f(int).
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
            // fill stands first in the condition because optional links must be filled too; only a
            // failed required one is reported.
            if (!link.fill(component, component.find(path)) && link.required) missing.push_back(path);
        }
    }
    return missing;
}

Need ComponentType::childCountNeed(std::string_view path, Count count) {
    // The check keeps this copy, since the view passed in may be gone by the time it runs.
    const std::string at(path);
    return {"children of " + (at.empty() ? std::string("its object") : '"' + at + '"'), count,
            [at](const Component& component) -> std::optional<int> {
                const Handle<Object> parent =
                    at.empty() ? Handle<Object>(component.object()) : component.find(at);
                // No answer rather than 0, so checkNeeds passes over a missing parent.
                if (!parent) return std::nullopt;
                return parent->childCount();
            }};
}

List<std::string> ComponentType::checkNeeds(const Component& component) const {
    List<std::string> problems;
    for (const ComponentType* type : lineage()) {
        for (const Need& need : type->needs_) {
            const std::optional<int> actual = need.actual(component);
            if (actual && !need.count.holds(*actual)) {
                // Reads, for example: needs exactly 3 children of "Row", not 2.
                problems.push_back(
                    fmt::format("needs {} {}, not {}", need.count.words(), need.what, *actual));
            }
        }
    }
    return problems;
}

std::string ComponentType::sheet() const {
    // A fresh instance supplies the default values that are shown beside the fields.
    const std::unique_ptr<Component> sample = create();
    std::string text = name_ + '\n';
    for (const ComponentType* type : lineage()) {
        const std::string from = type == this ? "" : " from " + type->name_;
        if (!type->fields_.empty()) text += fmt::format("  fields{}:\n", from);
        for (const auto& field : type->fields_) {
            const std::optional<std::string> shown = field->shown(*sample);
            text += fmt::format("    {}: {}{}\n", field->name, field->kind(), shown ? " = " + *shown : "");
        }
        if (!type->methods_.empty()) text += fmt::format("  methods{}:\n", from);
        for (const Method& method : type->methods_) {
            text += fmt::format("    {}({})\n", method.name, parameterWords(method.parameter));
        }
        if (!type->children_.empty()) text += fmt::format("  children{}:\n", from);
        for (const ChildLink& link : type->children_) {
            text += fmt::format("    {}: {}{}\n", link.field->name, link.field->kind(),
                                link.required ? "" : ", optional");
        }
        if (!type->needs_.empty()) text += fmt::format("  counts{}:\n", from);
        for (const Need& need : type->needs_)
            text += fmt::format("    {}: {}\n", need.what, need.count.words());
    }
    const auto ignores =
        firstDeclared<bool>(lineage(), [](const ComponentType& type) { return type.ignoresPrerequisites_; });
    const auto saved =
        firstDeclared<std::string>(lineage(), [](const ComponentType& type) { return type.savedBoard_; });
    text += fmt::format("  ignores prerequisites: {}\n", !ignores ? "not declared" : *ignores ? "yes" : "no");
    // Nothing declared, a declared empty text and a declared name are three different answers
    // here.
    text += fmt::format("  board saved: {}\n", !saved           ? "not declared"
                                               : saved->empty() ? "no"
                                                                : "yes, " + *saved);
    return text;
}

// Both components must be of this class, as the same fields are applied to each. Child links are
// copied like fields, not looked up again by path, and counterparts is what lets references lead
// into the copied tree.
void ComponentType::copyFields(const Component& from, Component& to, const Counterparts& counterparts) const {
    for (const ComponentType* type : lineage()) {
        for (const auto& field : type->fields_) field->copy(from, to, counterparts);
        for (const ChildLink& link : type->children_) link.field->copy(from, to, counterparts);
    }
}

}  // namespace sb
