#pragma once

#include <string>
#include <string_view>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/callback.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"

namespace sb {

/// Collects what the content check finds wrong with one component's data.
struct ContentReport {
    List<std::string> problems;

    void require(bool holds, std::string problem) {
        if (!holds) problems.push_back(std::move(problem));
    }
};

/// A piece of behaviour on an object. A subclass tells scene data about itself in a static `describe`,
/// and is registered once with `SB_COMPONENT`.
class Component : public Entity {
public:
    Object& object() const { return *object_; }
    const ComponentType& type() const { return *type_; }
    std::string path() const override;

    /// Shorthands for the same calls on the object.
    Handle<Object> find(std::string_view path) const { return object_->find(path); }
    template <class T>
    Handle<T> get() const {
        return object_->get<T>();
    }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled on a shown object: between `onEnable` and `onDisable`.
    bool running() const { return runningSlot_ >= 0; }

    /// Takes this component off its object at the end of the frame.
    void remove();
    void removeNow();

    /// Calls a described method that takes this kind of argument, else one that takes none. False when
    /// there is neither.
    bool tryCall(std::string_view method, const Argument& argument = {});
    /// In game time, and also while the object is hidden.
    void callLater(std::string_view method, float seconds, float repeatEvery = 0);
    /// Of that method, or all of them.
    void cancelCalls(std::string_view method = {});
    bool hasPendingCall(std::string_view method) const;

    /// Asked of a dormant template by the content check: the fields are filled, no hook has run.
    virtual void check(ContentReport&) const {}

    /// Which of the engine's walks this component takes part in, so that they need no casts.
    enum class Role : unsigned char { None, Graphic, Modifier };
    Role role() const { return role_; }

protected:
    explicit Component(Role role = Role::None) : role_(role) {}

    /// Once, when the object is first shown; also for a component that is not enabled.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before the first frame in which the component is running.
    virtual void onStart() {}
    virtual void onFixedStep() {}
    virtual void onFrame() {}
    virtual void onLateFrame() {}
    /// Also when an ancestor is hidden, and before `onDestroy`.
    virtual void onDisable() {}
    /// Only after `onCreate`. Everything that is destroyed with it can still be reached.
    virtual void onDestroy() {}

private:
    friend class Object;
    friend class World;
    friend class Cloner;
    friend class ComponentType;

    enum class Life : unsigned char { Dormant, Creating, Created, Started, Destroyed };

    /// Brings the component in line with its flags, whatever the hooks do to them on the way.
    void runPendingHooks();
    void runStart();
    void runDestroy();
    void run(void (Component::*hook)());

    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    int runningSlot_ = -1;
    Life life_ = Life::Dormant;
    Role role_;
    bool enabled_ = true;
    bool removed_ = false;
};

}  // namespace sb
