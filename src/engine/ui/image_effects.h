#pragma once

#include "engine/scene/component.h"

namespace sb {

/// While it is enabled, the `Image` of its object is drawn over shifted copies of its shape in one colour.
class ImageEffect : public Component {
public:
    static void describe(Schema<ImageEffect>& schema);

    Color color;
    Vec2 distance;  ///< In the object's space.

    /// Where the copies go.
    virtual List<Vec2> offsets() const = 0;

protected:
    ImageEffect(Color color, Vec2 distance) : color(color), distance(distance) {}
};

/// A rim all round the picture; by default the amber that marks a selection.
class Outline final : public ImageEffect {
public:
    Outline() : ImageEffect({1, 0.82f, 0.36f, 1}, {5, 5}) {}
    List<Vec2> offsets() const override;
};

/// One copy, as if the picture stood off its ground.
class Shadow final : public ImageEffect {
public:
    Shadow() : ImageEffect({0, 0, 0, 0.5f}, {4, -4}) {}
    List<Vec2> offsets() const override { return {distance}; }
};

/// Does nothing for an object that has no `Outline`.
void setOutlined(const Object& picture, bool outlined);

}  // namespace sb
