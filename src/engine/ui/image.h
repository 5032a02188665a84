#pragma once

#include "engine/resources/sprite.h"
#include "engine/ui/graphic.h"

namespace sb {

/// A picture stretched over the object's rectangle, or plain colour without one.
class Image : public Graphic {
public:
    static void describe(Schema<Image>& schema);

    SpriteRef sprite;
    float alphaHitThreshold = 0;  ///< Taps pass where the picture's own alpha is below this.
    bool preserveAspect = false;
    float fill = 1;  ///< The part that is drawn, from the left.

    /// Gives the object the size of the picture.
    void setNativeSize();

    void draw(DrawList& list, const Affine& place, Color shade) const override;
    bool covers(Vec2 point) const override;

private:
    Rect pictureRect() const;
};

}  // namespace sb
