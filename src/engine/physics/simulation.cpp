/*
 * Keeps a Box2D body for each collider that can take part, with the scene tree as the authority on
 * places. Steps and slides both begin by bringing the bodies in line with their objects. A step
 * then lets Box2D move them and writes place and velocity back to objects with a Body, while a
 * slide works out a character's path by itself. Rotation and scale are baked into the shapes, so a
 * body carries only a position.
 */
#include "engine/physics/simulation.h"

#include <algorithm>
#include <cmath>

namespace sb {
namespace {

// Box2D's skin round every polygon is a centimetre, which this makes a tenth of a canvas unit.
constexpr float canvasUnitsPerMetre = 10;

b2Vec2 toMetres(Vec2 v) {
    return {v.x / canvasUnitsPerMetre, v.y / canvasUnitsPerMetre};
}

Vec2 toCanvas(b2Vec2 v) {
    return Vec2{v.x, v.y} * canvasUnitsPerMetre;
}

Affine spaceAround(const Object& object) {
    return object.parent() ? object.parent()->toWorld() : Affine{};
}

/// From world units of the parent's space.
b2Vec2 toMetres(Vec2 motion, const Object& object) {
    return toMetres(spaceAround(object).direction(motion * canvasUnitsPerWorldUnit));
}

Collider& colliderOf(const b2Fixture* fixture) {
    return *reinterpret_cast<Collider*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

}  // namespace

bool isShrunk(const Object& object) {
    const Affine place = object.toWorld();
    // The shorter axis decides, so an object squeezed in one direction only counts as well: a
    // scale of 1 by 0.2 is shrunk, 1 by 0.25 is not.
    return std::min(length(place.xAxis), length(place.yAxis)) < 0.25f;
}

void Simulation::remove(const Collider& collider) {
    // Expects a collider that was added, since the result is used without a test.
    const auto proxy = std::ranges::find(proxies_, &collider, &Proxy::collider);
    drop(*proxy);
    proxies_.erase(proxy);
}

void Simulation::drop(Proxy& proxy) {
    // Clearing the pointer lets drop be called on a proxy that has no body. Destroying the body
    // takes its fixture along.
    if (proxy.body) world_.DestroyBody(std::exchange(proxy.body, nullptr));
}

void Simulation::follow(Proxy& proxy) {
    const Object& object = proxy.collider->object();
    const Body* body = object.as<Body>();
    const bool hasArea = object.size.x >= 1 && object.size.y >= 1;
    if (!hasArea || isShrunk(object) || (body && !body->simulated)) return drop(proxy);

    const bool isCharacter = isA<CharacterController>(*proxy.collider);
    const Affine place = object.toWorld();
    const b2Vec2 position = toMetres(place.origin);
    // A character is a sensor to Box2D, so the solver neither stops nor pushes it; slide does that
    // work. It counts as moving even without a Body.
    const Form form{.xAxis = place.xAxis,
                    .yAxis = place.yAxis,
                    .rect = object.rect(),
                    .round = proxy.collider->round || isCharacter,
                    .sensor = proxy.collider->trigger || isCharacter,
                    .moves = body || isCharacter};
    // Position is not part of the form, so an object that merely moves keeps its body and
    // contacts. Turning, scaling or resizing it builds a new one.
    if (!proxy.body || form != proxy.form) {
        drop(proxy);
        proxy.form = form;
        build(proxy, position);
    } else if (!(proxy.body->GetPosition() == position)) {
        proxy.body->SetTransform(position, 0);
    }
}

void Simulation::build(Proxy& proxy, b2Vec2 position) {
    const Form& form = proxy.form;
    b2BodyDef body;
    // Box2D makes no contact between two static bodies, so two colliders that both stand still are
    // never reported as overlapping.
    body.type = form.moves ? b2_dynamicBody : b2_staticBody;
    body.position = position;
    body.fixedRotation = true;
    proxy.body = world_.CreateBody(&body);

    // Leaves out the origin, which the body's position already holds. With an x axis of {2, 0}, a
    // point 5 units along x lands 10 canvas units away, or 1 metre.
    const auto at = [&](Vec2 point) { return toMetres(form.xAxis * point.x + form.yAxis * point.y); };
    const Rect& rect = form.rect;
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef fixture;
    if (form.round) {
        circle.m_p = at(rect.centre());
        // Half the shorter side, scaled by the x axis: an unscaled 40 by 20 rectangle gets a
        // radius of 10 units, or 1 metre.
        circle.m_radius = at({std::min(rect.size().x, rect.size().y) / 2, 0}).Length();
        fixture.shape = &circle;
    } else {
        const b2Vec2 corners[]{at(rect.min), at({rect.max.x, rect.min.y}), at(rect.max),
                               at({rect.min.x, rect.max.y})};
        // Box2D builds the convex hull itself, so a mirrored object, whose corners run the other
        // way round, still gives a valid box.
        box.Set(corners, 4);
        fixture.shape = &box;
    }
    fixture.isSensor = form.sensor;
    fixture.density = 1;  // Nothing stops a body without mass.
    fixture.friction = 0;
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(proxy.collider);
    proxy.body->CreateFixture(&fixture);
}

void Simulation::step(float seconds) {
    List<std::pair<Body*, b2Body*>> moving;
    for (Proxy& proxy : proxies_) {
        follow(proxy);
        Body* body = proxy.collider->object().as<Body>();
        if (!body || !proxy.body) continue;
        // Gravity is applied here, per body, because the world has none. With a gravity of 10, a
        // step of 0.02 seconds takes 0.2 off the upward speed.
        body->velocity.y -= body->gravity * seconds;
        proxy.body->SetLinearVelocity(toMetres(body->velocity, body->object()));
        moving.emplace_back(body, proxy.body);
    }

    constexpr int iterations = 8;
    world_.Step(seconds, iterations, iterations);
    // A step finds its overlaps before it moves anything.
    world_.Step(0, 0, 0);

    for (const auto& [body, simulated] : moving) {
        const auto toParent = spaceAround(body->object()).inverse();
        // A parent flattened to nothing has no inverse, so its child keeps its old place and
        // velocity.
        if (!toParent) continue;
        body->object().position = (*toParent)(toCanvas(simulated->GetPosition()));
        // Read back because collisions change it: a body stopped by a wall must not start the next
        // step at its old speed.
        body->velocity =
            toParent->direction(toCanvas(simulated->GetLinearVelocity())) / canvasUnitsPerWorldUnit;
    }
}

List<std::pair<Handle<Collider>, Handle<Collider>>> Simulation::overlaps() const {
    List<std::pair<Handle<Collider>, Handle<Collider>>> found;
    for (const b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
        Collider& first = colliderOf(contact->GetFixtureA());
        Collider& second = colliderOf(contact->GetFixtureB());
        // A contact exists as soon as bounding boxes meet, so touching is tested too. The trigger
        // flag is asked, not the sensor flag, which characters also carry.
        if (contact->IsTouching() && (first.trigger || second.trigger)) found.emplace_back(first, second);
    }
    return found;
}

void Simulation::slide(const CharacterController& character, Vec2 by) {
    // Objects may have been placed by code since the last step, so the walls are brought up to
    // date first.
    for (Proxy& proxy : proxies_) follow(proxy);
    const auto own = std::ranges::find(proxies_, &character, &Proxy::collider);
    if (own == proxies_.end() || !own->body) return;

    const auto& circle = static_cast<const b2CircleShape&>(*own->body->GetFixtureList()->GetShape());
    const b2Vec2 way = toMetres(by, character.object());
    // Strides so short that the centre never gets inside a wall.
    const float strides = std::ceil(2 * way.Length() / circle.m_radius);
    b2Transform place = own->body->GetTransform();
    for (int i = 0; i < static_cast<int>(strides); ++i) {
        place.p += (1 / strides) * way;
        // Only the part of a stride that leads into a wall is undone, and what remains along it
        // makes the character slide.
        pushOutOfWalls(circle, place);
    }
    character.object().setWorldPosition(toCanvas(place.p));
}

void Simulation::pushOutOfWalls(const b2CircleShape& circle, b2Transform& place) const {
    for (const Proxy& wall : proxies_) {
        // Skipping sensors also skips the character's own circle.
        if (!wall.body || wall.form.sensor) continue;
        const b2Shape* shape = wall.body->GetFixtureList()->GetShape();
        const b2Transform& wallPlace = wall.body->GetTransform();
        b2Manifold touch;
        if (wall.form.round) {
            b2CollideCircles(&touch, static_cast<const b2CircleShape*>(shape), wallPlace, &circle, place);
        } else {
            b2CollidePolygonAndCircle(&touch, static_cast<const b2PolygonShape*>(shape), wallPlace, &circle,
                                      place);
        }
        if (touch.pointCount == 0) continue;
        b2WorldManifold depth;
        depth.Initialize(&touch, wallPlace, shape->m_radius, place, circle.m_radius);
        // The normal points from the wall to the circle and the separation is negative when they
        // overlap, so a separation of -0.02 moves the circle 0.02 metres outwards.
        place.p -= depth.separations[0] * depth.normal;
    }
}

}  // namespace sb
