#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/strings.h"
#include "engine/scene/argument.h"
#include "engine/scene/field.h"
#include "engine/scene/object.h"

namespace sb {

class Component;
template <class T>
class Schema;

template <class T>
struct RecordSchema;

namespace detail {

std::string shownNumber(float value);
/// The name under which a component class is registered.
std::string componentName(const std::type_info& type);

template <class T>
struct ListOf : std::false_type {};
template <class T>
struct ListOf<List<T>> : std::true_type {
    using Item = T;
};
template <class T>
struct OptionalOf : std::false_type {};
template <class T>
struct OptionalOf<std::optional<T>> : std::true_type {
    using Item = T;
};
template <class T>
struct HandleOf : std::false_type {};
template <class T>
struct HandleOf<Handle<T>> : std::true_type {
    using Target = T;
};

/// What scene data writes for a field of this type, in words. A kind of field with its own `readField` may
/// name itself in a `kindWords`.
template <class T>
std::string kindOf() {
    if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, int>)
        return "int";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, std::string>)
        return "text";
    else if constexpr (std::is_same_v<T, Vec2>)
        return "[x, y]";
    else if constexpr (std::is_same_v<T, Color>)
        return "colour";
    else if constexpr (std::is_same_v<T, Handle<Object>>)
        return "object";
    else if constexpr (HandleOf<T>::value)
        return componentName(typeid(typename HandleOf<T>::Target));
    else if constexpr (ListOf<T>::value)
        return "list of " + kindOf<typename ListOf<T>::Item>();
    else if constexpr (OptionalOf<T>::value)
        return kindOf<typename OptionalOf<T>::Item>() + " or null";
    else if constexpr (std::is_enum_v<T>)
        return "one of " + join(enumNames(T{}), "|");
    else if constexpr (requires { T::kindWords; })
        return T::kindWords;
    else if constexpr (requires(RecordSchema<T>& schema) { T::describe(schema); }) {
        List<std::string> members;
        for (const auto& field : RecordSchema<T>::get().fields) members.push_back(field->name);
        return "{" + join(members, ", ") + "}";
    } else if constexpr (std::is_same_v<T, std::shared_ptr<Sprite>>) {
        return "picture";
    } else {
        return "value";
    }
}

/// A value as scene data would write it; none for references and resources.
template <class T>
std::optional<std::string> shownValue(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value ? "true" : "false";
    else if constexpr (std::is_same_v<T, int>)
        return std::to_string(value);
    else if constexpr (std::is_same_v<T, float>)
        return shownNumber(value);
    else if constexpr (std::is_same_v<T, std::string>)
        return '"' + value + '"';
    else if constexpr (std::is_same_v<T, Vec2>)
        return "[" + shownNumber(value.x) + ", " + shownNumber(value.y) + "]";
    else if constexpr (std::is_enum_v<T>)
        return enumNames(T{})[static_cast<int>(value)];
    else if constexpr (OptionalOf<T>::value)
        return value ? shownValue(*value) : std::optional<std::string>("null");
    else if constexpr (ListOf<T>::value) {
        List<std::string> items;
        for (const auto& item : value) {
            const std::optional<std::string> shown = shownValue(item);
            if (!shown) return std::nullopt;
            items.push_back(*shown);
        }
        return "[" + join(items, ", ") + "]";
    } else {
        return std::nullopt;
    }
}

}  // namespace detail

/// One described member of a component or of a record.
template <class Owner>
struct Field {
    virtual ~Field() = default;
    virtual void read(Owner& owner, const FieldSource& source) const = 0;
    virtual void copy(const Owner& from, Owner& to, const Counterparts& counterparts) const = 0;
    virtual std::string kind() const = 0;
    /// Its value in `owner`, where it can be written out.
    virtual std::optional<std::string> shown(const Owner& owner) const = 0;

    std::string name;
};

template <class Owner, class Value>
struct FieldOf final : Field<Owner> {
    FieldOf(std::string_view key, Value Owner::* member) : member(member) { this->name = key; }

    void read(Owner& owner, const FieldSource& source) const override { readField(source, owner.*member); }
    void copy(const Owner& from, Owner& to, const Counterparts& counterparts) const override {
        to.*member = from.*member;
        if constexpr (Relinkable<Value>) relink(to.*member, counterparts);
    }
    std::string kind() const override { return detail::kindOf<Value>(); }
    std::optional<std::string> shown(const Owner& owner) const override {
        return detail::shownValue(owner.*member);
    }

    Value Owner::* member;
};

/// A method that can be called by name.
struct Method {
    std::string name;
    Argument parameter;  ///< Holds the kind that it takes.
    std::function<void(Component&, const Argument&)> invoke;
};

/// A handle that is filled from a path below the component's object.
struct ChildLink {
    std::unique_ptr<Field<Component>> field;
    std::function<bool(Component&, Handle<Object>)> fill;
    bool required;
};

/// How many of something a class needs: `least` to `most`.
struct Count {
    int least;
    int most;

    static Count exactly(int number) { return {number, number}; }
    static Count atLeast(int number) { return {number, std::numeric_limits<int>::max()}; }
    bool holds(int number) const { return number >= least && number <= most; }
    std::string words() const;
};

/// A number that scene data must get right: of an object's children, or of a list's entries.
struct Need {
    std::string what;  ///< `children of "lightRoot"`, `entries in "shows"`.
    Count count;
    std::function<std::optional<int>(const Component&)> actual;  ///< None when there is nothing to count.
};

/// What scene data knows of a component class. What its registered base classes describe counts too.
class ComponentType {
public:
    using Factory = std::unique_ptr<Component> (*)();

    /// Without a factory the class is only a base of others.
    static ComponentType& enrol(std::string_view name, const std::type_info& type, Factory factory,
                                bool (*isInstance)(const Entity&), std::string_view source);
    /// Null when no such class can be created.
    static const ComponentType* named(std::string_view name);
    static const ComponentType& of(const std::type_info& type);
    /// Of the classes that can be created, sorted.
    static List<std::string> names();

    const std::string& name() const { return name_; }
    /// The source file that registers the class, as the compiler was given it.
    const std::string& source() const { return source_; }
    std::unique_ptr<Component> create() const;

    const Field<Component>* field(std::string_view name) const;
    List<const Method*> methods(std::string_view name) const;
    /// The overload for this kind of argument, else the one without.
    const Method* method(std::string_view name, const Argument& argument) const;
    /// Fills the child links, and gives the paths of the required ones that are missing.
    List<std::string> findChildren(Component& component) const;
    void copyFields(const Component& from, Component& to, const Counterparts& counterparts) const;
    /// What is wrong with the numbers of children and entries that the filled component has.
    List<std::string> checkNeeds(const Component& component) const;

    /// All that scene data may set, call and must provide, for a reader.
    std::string sheet() const;

private:
    template <class T>
    friend class Schema;

    /// This class, then its bases.
    const List<const ComponentType*>& lineage() const;

    std::string name_;
    std::string source_;
    Factory factory_ = nullptr;
    bool (*isInstance_)(const Entity&) = nullptr;
    std::vector<std::unique_ptr<Field<Component>>> fields_;
    std::vector<Method> methods_;
    std::vector<ChildLink> children_;
    static Need childCountNeed(std::string_view path, Count count);

    std::vector<Need> needs_;
    std::optional<bool> ignoresPrerequisites_;
    std::optional<std::string> savedBoard_;  ///< Empty when nothing of the board is saved.
    mutable List<const ComponentType*> lineage_;
};

namespace detail {

template <class Parameter>
using Carried = std::conditional_t<std::is_same_v<std::remove_cvref_t<Parameter>, Object>, Handle<Object>,
                                   std::remove_cvref_t<Parameter>>;

template <class Result, class... Parameter>
Method methodOf(std::string_view name, Result (Component::*method)(Parameter...)) {
    static_assert(sizeof...(Parameter) <= 1, "a call by name carries one argument at most");
    return {std::string(name), Argument(Carried<Parameter>{}...),
            [method](auto& component, [[maybe_unused]] const Argument& argument) {
                (void)(component.*method)(std::get<Carried<Parameter>>(argument)...);
            }};
}

template <class Result, class... Parameter>
Method methodOf(std::string_view name, Result (*function)(Parameter...)) {
    return {std::string(name), Argument(Carried<Parameter>{}...),
            [function](Component&, [[maybe_unused]] const Argument& argument) {
                (void)function(std::get<Carried<Parameter>>(argument)...);
            }};
}

template <class Target>
ChildLink childLinkOf(std::string_view path, Handle<Target> Component::* member, bool required) {
    const auto fill = [member](auto& component, Handle<Object> child) {
        if constexpr (std::is_same_v<Target, Object>) {
            component.*member = child;
        } else if (child) {
            component.*member = child->template get<Target>();
        }
        return static_cast<bool>(component.*member);
    };
    return {std::make_unique<FieldOf<Component, Handle<Target>>>(path, member), fill, required};
}

}  // namespace detail

/// What a component's `describe` fills in.
template <class T>
class Schema {
public:
    explicit Schema(ComponentType& type) : type_(type) {}

    /// Set in scene data, and kept by a deep copy.
    template <class Value, class Class>
    void field(std::string_view name, Value Class::* member) {
        type_.fields_.push_back(std::make_unique<FieldOf<Component, Value>>(name, lifted(member)));
    }

    /// The object at this path, or its component of that class. Scene data without it is an error.
    template <class Target, class Class>
    void child(std::string_view path, Handle<Target> Class::* member) {
        type_.children_.push_back(detail::childLinkOf(path, lifted(member), true));
    }
    template <class Target, class Class>
    void optionalChild(std::string_view path, Handle<Target> Class::* member) {
        type_.children_.push_back(detail::childLinkOf(path, lifted(member), false));
    }

    /// Takes nothing, or one of int, float, bool, string, `Color`, `Object&` and `Transform`.
    template <class Function, class Class>
    void method(std::string_view name, Function Class::* member) {
        type_.methods_.push_back(detail::methodOf(name, lifted(member)));
    }
    template <class Function>
    void method(std::string_view name, Function* staticMember) {
        type_.methods_.push_back(detail::methodOf(name, staticMember));
    }

    /// The object at `path` must have that many children when the data is loaded; "" is its own object.
    void childCount(std::string_view path, Count count) {
        type_.needs_.push_back(ComponentType::childCountNeed(path, count));
    }
    /// The object that a field refers to must have that many children, when it refers to one.
    template <class Class>
    void childCountOf(std::string_view name, Handle<Object> Class::* member, Count count) {
        type_.needs_.push_back({"children of \"" + std::string(name) + '"', count,
                                [member = lifted(member)](const Component& component) -> std::optional<int> {
                                    const Handle<Object>& target = component.*member;
                                    if (!target) return std::nullopt;
                                    return target->childCount();
                                }});
    }
    /// The list field must have that many entries.
    template <class Item, class Class>
    void entries(std::string_view name, List<Item> Class::* member, Count count) {
        type_.needs_.push_back({"entries in \"" + std::string(name) + '"', count,
                                [member = lifted(member)](const Component& component) -> std::optional<int> {
                                    return static_cast<int>((component.*member).size());
                                }});
    }

    /// Whether it acts whatever the operation's prerequisites say. Said by each class that has them.
    void ignoresPrerequisites(bool ignores) { type_.ignoresPrerequisites_ = ignores; }
    /// What of its board the save keeps between visits; "" for nothing.
    void savesBoard(std::string_view what) { type_.savedBoard_ = std::string(what); }

private:
    /// One instantiation then serves the members of that type in every class.
    template <class Member, class Class>
    static Member Component::* lifted(Member Class::* member) {
        return static_cast<Member Component::*>(static_cast<Member T::*>(member));
    }

    ComponentType& type_;
};

/// What the `describe` of a plain record fills in, to make it a kind of field.
template <class T>
struct RecordSchema {
    template <class Value>
    void field(std::string_view name, Value T::* member) {
        fields.push_back(std::make_unique<FieldOf<T, Value>>(name, member));
    }

    static const RecordSchema& get() {
        static const RecordSchema schema = [] {
            RecordSchema described;
            T::describe(described);
            return described;
        }();
        return schema;
    }

    std::vector<std::unique_ptr<Field<T>>> fields;
};

template <class T>
concept Record = requires(RecordSchema<T>& schema) { T::describe(schema); };

template <Record T>
void readField(const FieldSource& source, T& record) {
    for (const FieldSource& member : source.members()) {
        const Field<T>* match = nullptr;
        for (const auto& field : RecordSchema<T>::get().fields) {
            if (field->name == member.key()) match = field.get();
        }
        if (!match) member.reject("unknown field \"" + member.key() + "\"");
        match->read(record, member);
    }
}

template <Record T>
void relink(T& record, const Counterparts& counterparts) {
    for (const auto& field : RecordSchema<T>::get().fields) field->copy(record, record, counterparts);
}

template <class T, bool creatable>
bool enrolComponent(std::string_view name, std::string_view source) {
    ComponentType::Factory factory = nullptr;
    if constexpr (creatable) factory = [] { return std::unique_ptr<Component>(new T); };
    Schema<T> schema(ComponentType::enrol(name, typeid(T), factory, &isA<T>, source));
    if constexpr (requires { T::describe(schema); }) T::describe(schema);
    return true;
}

}  // namespace sb

/// Registers a component class under its own name. Once, in a source file.
#define SB_COMPONENT(Class) SB_COMPONENT_AS(Class, #Class)
#define SB_COMPONENT_AS(Class, name) \
    [[maybe_unused]] static const bool enrolled##Class = ::sb::enrolComponent<Class, true>(name, __FILE__)

/// Registers a base class, so that what it describes holds for every class derived from it.
#define SB_COMPONENT_BASE(Class) \
    [[maybe_unused]] static const bool enrolled##Class = ::sb::enrolComponent<Class, false>(#Class, __FILE__)
