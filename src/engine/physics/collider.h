#pragma once

#include "engine/scene/component.h"

namespace sb {

/// Gives its object's rectangle, or the circle inside it, a place in the physics. It stands still unless
/// the object has a `Body`.
class Collider : public Component {
public:
    static void describe(Schema<Collider>& schema);

    bool trigger = false;  ///< Stops nothing, and reports what moves into it.
    bool round = false;

protected:
    void onEnable() override;
    void onDisable() override;
};

/// Lets the physics move an object that has a `Collider`. Speeds are in world units of the parent's space,
/// so that a board behaves the same while its panel grows.
class Body final : public Component {
public:
    static void describe(Schema<Body>& schema);
    void check(ContentReport& report) const override;

    Vec2 velocity;
    float gravity = 0;
    bool simulated = true;  ///< Otherwise it neither moves nor touches anything.
};

/// A round collider that code moves, and that slides along the solid colliders in its way.
class CharacterController final : public Collider {
public:
    CharacterController() { round = true; }

    /// In world units of the parent's space.
    void move(Vec2 by);
};

/// Lets a component hear that its object's collider has met or left another, where one is a trigger.
/// A collider that is hidden leaves without a word.
class TriggerHandler {
public:
    virtual void onTriggerEnter(Object& /*other*/) {}
    virtual void onTriggerExit(Object& /*other*/) {}

protected:
    ~TriggerHandler() = default;
};

}  // namespace sb
