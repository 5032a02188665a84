#pragma once

#include "engine/ui/graphic.h"

namespace sb {

/// Catches taps over the object's rectangle and draws nothing.
class Hotspot : public Graphic {
public:
    void draw(DrawList&, const Affine&, Color) const override {}
};

/// Tells its object of enter, exit, down and up over its rectangle, whatever lies on top, and blocks
/// nothing: for the place where something is dropped.
class Sensor final : public Hotspot {
public:
    Sensor() { hit = false; }
};

/// Lets a control be touched anywhere in its rectangle, also without a picture of its own.
void makeTouchable(Object& object);

}  // namespace sb
