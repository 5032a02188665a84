#pragma once

#include "engine/ui/graphic.h"

namespace sb {

/// A line along the way that its object has come.
class Trail final : public Graphic {
public:
    Trail() : Graphic(false) {}
    static void describe(Schema<Trail>& schema);

    float startWidth = 0.1f;  ///< At the object, in world units.
    float endWidth = 0.1f;
    float time = 0;         ///< For how many seconds each part stays; 0 is for good.
    Handle<Object> ground;  ///< What the line lies on and moves with; the canvas without one.

    void draw(DrawList& list, const Affine& place, Color shade) const override;

private:
    struct Mark {
        Vec2 point;
        double time;
    };

    void onEnable() override { marks_.clear(); }
    // A body can turn a corner between two frames.
    void onFixedStep() override { record(); }
    void onLateFrame() override { record(); }

    void record();
    void expire();

    List<Mark> marks_;  ///< The oldest first.
};

}  // namespace sb
