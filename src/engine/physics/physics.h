#pragma once

#include <memory>

#include "engine/base/service.h"
#include "engine/physics/collider.h"

namespace sb {

class Simulation;

/// Moves bodies and tells of triggers. The scene tree has the last word on where everything is, so code
/// may place an object at any time. While no collider is shown there is no simulation.
class Physics : public Service<Physics> {
public:
    Physics();
    ~Physics();

    void add(Collider& collider);
    void remove(Collider& collider);

    void step(float seconds);
    void slide(CharacterController& character, Vec2 by);

private:
    struct Touch {
        Handle<Collider> first;
        Handle<Collider> second;

        bool involves(const Collider& collider) const { return first == collider || second == collider; }
        bool operator==(const Touch& other) const { return involves(other.first) && involves(other.second); }
    };

    void reportTouches();

    std::unique_ptr<Simulation> simulation_;
    List<Touch> touches_;
};

inline Physics& physics() {
    return Physics::current();
}

}  // namespace sb
