#pragma once

#include "engine/scene/component.h"

namespace sb {

class DrawList;

/// Something on an object that is drawn, catches taps, or both.
class Graphic : public Component {
public:
    /// Where a graphic goes among those of its `Layer`. Equals keep the order of the tree.
    struct Rank {
        int band = 0;
        int order = 0;
    };

    static void describe(Schema<Graphic>& schema);

    Color color;
    bool hit = true;  ///< Catches taps, whatever its alpha.
    Color tint;       ///< A control's passing shade over `color`.

    /// `place` takes the object's space to the canvas; `shade` is the colour with the tint and the
    /// groups' alpha applied. It must not change the scene.
    virtual void draw(DrawList& list, const Affine& place, Color shade) const = 0;
    /// In the object's space.
    virtual Rect area() const { return object().rect(); }
    /// Whether a tap at that point of the object's space is on it.
    virtual bool covers(Vec2 point) const { return area().contains(point); }
    virtual Rank rank() const { return {}; }

protected:
    explicit Graphic(bool catchesTaps = true) : Component(Role::Graphic), hit(catchesTaps) {}
};

}  // namespace sb
