#pragma once

#include <utility>

#include <box2d/box2d.h>

#include "engine/physics/collider.h"

namespace sb {

/// Whether the object is scaled down too far to be simulated, as in a panel that is opening or closing.
bool isShrunk(const Object& object);

/// The colliders as Box2D sees them. Only `Physics` includes this.
class Simulation {
public:
    Simulation() { world_.SetAllowSleeping(false); }

    void add(Collider& collider) { proxies_.push_back({&collider}); }
    void remove(const Collider& collider);
    bool empty() const { return proxies_.empty(); }

    void step(float seconds);
    void slide(const CharacterController& character, Vec2 by);
    /// After a step: the pairs that overlap and have a trigger among them.
    List<std::pair<Handle<Collider>, Handle<Collider>>> overlaps() const;

private:
    /// All that a fixture is made from.
    struct Form {
        Vec2 xAxis;
        Vec2 yAxis;
        Rect rect;
        bool round = false;
        bool sensor = false;
        bool moves = false;

        friend bool operator==(const Form&, const Form&) = default;
    };

    struct Proxy {
        Collider* collider;  ///< It removes itself before it goes.
        b2Body* body = nullptr;
        Form form;
    };

    void follow(Proxy& proxy);
    void build(Proxy& proxy, b2Vec2 position);
    void drop(Proxy& proxy);
    void pushOutOfWalls(const b2CircleShape& circle, b2Transform& place) const;

    b2World world_{b2Vec2(0, 0)};
    List<Proxy> proxies_;
};

}  // namespace sb
