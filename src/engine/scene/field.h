#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/base/geometry.h"
#include "engine/base/list.h"
#include "engine/scene/handle.h"

// How each kind of field is read from scene data, and how it follows a deep copy. A new kind is a
// `readField` overload beside its type, and a `relink` overload if it holds handles.

namespace sb {

struct Data;
class Object;
class Sprite;

/// A value of scene data, on the object whose component is being filled.
class FieldSource {
public:
    /// The object that each use of a file became, by the number that its values carry.
    using Scopes = List<Handle<Object>>;

    FieldSource(const Data& data, Object& owner, const Scopes& scopes)
        : data_(&data), owner_(&owner), scopes_(&scopes) {}

    const Data& data() const { return *data_; }
    Object& owner() const { return *owner_; }
    bool isNull() const;
    bool isList() const;
    bool isRecord() const;
    /// In a record, the key that this value stands under.
    const std::string& key() const;

    const std::string& text() const;
    /// A single value counts as a list of one.
    List<FieldSource> items() const;
    List<FieldSource> members() const;
    std::optional<FieldSource> member(std::string_view key) const;

    /// The object that the value refers to; empty for null.
    Handle<Object> object() const;
    List<Handle<Object>> objects() const;
    /// The value as a resource name, with "./" and "../" taken from the file that it is written in.
    std::string resourceName() const;

    /// An `Error` with the file and the line.
    [[noreturn]] void reject(const std::string& why) const;

private:
    const Data* data_;
    Object* owner_;
    const Scopes* scopes_;
};

/// Says what each entity of a tree became in its copy; anything outside the tree stays itself.
class Counterparts {
public:
    virtual Entity* of(Entity* original) const = 0;

protected:
    ~Counterparts() = default;
};

void readField(const FieldSource& source, bool& value);
void readField(const FieldSource& source, int& value);
void readField(const FieldSource& source, float& value);
void readField(const FieldSource& source, std::string& value);
void readField(const FieldSource& source, Vec2& value);
void readField(const FieldSource& source, Color& value);
void readField(const FieldSource& source, std::shared_ptr<Sprite>& value);
void readField(const FieldSource& source, Handle<Object>& value);

int readEnum(const FieldSource& source, const List<std::string>& names);
/// Null for an empty object; one without such a component is rejected.
Entity* componentOf(Handle<Object> object, const FieldSource& source, const std::type_info& type,
                    bool (*matches)(const Entity&));

template <class T>
bool isA(const Entity& entity) {
    return dynamic_cast<const T*>(&entity) != nullptr;
}

/// An enumeration lists its names, from value 0 on, in `List<std::string> enumNames(E)` beside it.
template <class E>
    requires std::is_enum_v<E>
void readField(const FieldSource& source, E& value) {
    value = static_cast<E>(readEnum(source, enumNames(E{})));
}

template <class T>
void readField(const FieldSource& source, Handle<T>& value) {
    value = static_cast<T*>(componentOf(source.object(), source, typeid(T), &isA<T>));
}

template <class T>
void readField(const FieldSource& source, std::optional<T>& value) {
    value.reset();
    if (!source.isNull()) readField(source, value.emplace());
}

template <class T>
void readField(const FieldSource& source, List<T>& value) {
    value.clear();
    for (const FieldSource& item : source.items()) {
        T read{};
        readField(item, read);
        value.push_back(std::move(read));
    }
}

/// A list of references may also be "path/*", for all the children of that object.
template <class T>
void readField(const FieldSource& source, List<Handle<T>>& value) {
    value.clear();
    for (const Handle<Object>& object : source.objects()) {
        if constexpr (std::is_same_v<T, Object>) {
            value.push_back(object);
        } else {
            value.push_back(static_cast<T*>(componentOf(object, source, typeid(T), &isA<T>)));
        }
    }
}

template <class T>
void relink(Handle<T>& value, const Counterparts& counterparts) {
    value = static_cast<T*>(counterparts.of(value.orNull()));
}

template <class T>
concept Relinkable = requires(T& value, const Counterparts& counterparts) { relink(value, counterparts); };

template <Relinkable T>
void relink(List<T>& values, const Counterparts& counterparts) {
    for (T& value : values) relink(value, counterparts);
}

}  // namespace sb
