#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

namespace sb {

/// What a handle can point at: an object or a component.
///
/// A destroyed entity reads as empty through every handle at once, but its memory lasts to the end of the
/// frame. So a plain reference is safe within one handler, and only a handle is safe beyond it.
class Entity {
public:
    struct Id {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
    };

    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    static Entity* lookUp(Id id);

    Id id() const { return id_; }
    bool alive() const { return alive_; }
    /// Where this is in the scene, for messages.
    virtual std::string path() const = 0;

    friend bool operator==(const Entity& a, const Entity& b) { return &a == &b; }

protected:
    Entity();
    /// Empties every handle to this.
    void retire();

private:
    Id id_;
    bool alive_ = true;
};

[[noreturn]] void failEmptyHandle();

/// A reference to an object or a component that reads as empty once that is destroyed. Using an empty
/// handle is an `Error`.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* entity) : id_(entity ? entity->Entity::id() : Entity::Id{}) {}
    Handle(T& entity) : Handle(&entity) {}
    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
    Handle(const Handle<Derived>& other) : Handle(other.orNull()) {}

    T* orNull() const { return static_cast<T*>(Entity::lookUp(id_)); }
    explicit operator bool() const { return Entity::lookUp(id_) != nullptr; }

    T& operator*() const {
        T* entity = orNull();
        if (!entity) failEmptyHandle();
        return *entity;
    }
    T* operator->() const { return &**this; }
    operator T&() const { return **this; }

    template <class U>
    bool operator==(const Handle<U>& other) const {
        return static_cast<const Entity*>(orNull()) == other.orNull();
    }
    bool operator==(const T& entity) const { return orNull() == &entity; }
    bool operator==(const T* entity) const { return orNull() == entity; }

private:
    Entity::Id id_;
};

}  // namespace sb
