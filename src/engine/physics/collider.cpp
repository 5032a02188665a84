/*
 * Enrols each collider in the physics while it is enabled, and hands a character's moves on to it.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"

namespace sb {

void Collider::describe(Schema<Collider>& schema) {
    schema.field("trigger", &Collider::trigger);
    schema.field("round", &Collider::round);
}

void Collider::onEnable() {
    physics().add(*this);
}

void Collider::onDisable() {
    // Has to happen before the collider is destroyed, because the simulation holds a bare pointer
    // to it.
    physics().remove(*this);
}

void Body::describe(Schema<Body>& schema) {
    schema.field("velocity", &Body::velocity);
    schema.field("gravity", &Body::gravity);
    schema.field("simulated", &Body::simulated);
}

void Body::check(ContentReport& report) const {
    // A Body without a Collider has no proxy, so no step would ever move it.
    report.require(object().as<Collider>(), "a Body needs a Collider beside it");
}

void CharacterController::move(Vec2 by) {
    physics().slide(*this, by);
}

SB_COMPONENT(Collider);
SB_COMPONENT(Body);
SB_COMPONENT(CharacterController);

}  // namespace sb
