#pragma once

#include "engine/scene/component.h"

namespace sb {

/// What an object hands down to its graphics and to everything below it.
struct Surroundings {
    Affine place;
    Rect clip = Rect::around({}, canvasSize);
    float alpha = 1;
    int layer = 0;
    bool blocksTaps = true;
};

/// Changes how its object and everything below it is drawn and hit.
class Modifier : public Component {
public:
    virtual void apply(Surroundings& surroundings) const = 0;

protected:
    Modifier() : Component(Role::Modifier) {}
};

/// Puts a subtree over everything of a lower order, wherever that is in the tree.
class Layer final : public Modifier {
public:
    static void describe(Schema<Layer>& schema) { schema.field("order", &Layer::order); }

    int order = 0;

    void apply(Surroundings& surroundings) const override { surroundings.layer = order; }
};

/// Fades a subtree as one, and can let taps pass through all of it.
class Group final : public Modifier {
public:
    static void describe(Schema<Group>& schema);

    float alpha = 1;
    bool blocksTaps = true;

    void apply(Surroundings& surroundings) const override;
};

/// Cuts a subtree, for the eye and for taps, to the upright box around the object's rectangle.
class Clip final : public Modifier {
public:
    void apply(Surroundings& surroundings) const override;
};

}  // namespace sb
