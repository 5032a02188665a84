#pragma once

#include <vector>

#include "engine/graphics/draw_list.h"

namespace sb {

/// A right-hand page rolled round a cylinder, so that one point of its outer edge lies where it is held.
/// The spine is the line x = 0, and the page is centred on y = 0.
class PageCurl {
public:
    /// `held` is brought as near as the paper can go without tearing from the spine.
    PageCurl(Vec2 pageSize, Vec2 grip, Vec2 held);

    /// Draws the paper and its shadows. Both faces are given lying flat: the front on the right of the
    /// spine, and the back on the left, where it will come to rest.
    void draw(DrawList& list, const DrawList& front, const DrawList& back, const Affine& place,
              Color shade) const;

private:
    using Polygon = std::vector<Vertex>;

    /// How far past the line where it leaves the book a point of the flat paper lies.
    float depthOf(Vec2 point) const { return dot(point, outward_) - liftsAt_; }
    Vertex bent(Vertex flat) const;
    /// The part between two depths.
    Polygon between(const Polygon& whole, float from, float to) const;
    Polygon outline(Color color) const;
    /// Calls `use` with each bent piece of a flat polygon that shows the given face.
    template <class Use>
    void bend(const Polygon& flat, bool isBack, Use use) const;
    void drawFace(DrawList& list, const DrawList& face, bool isBack, const Affine& place, Color shade) const;

    Vec2 size_;
    Vec2 outward_{1, 0};
    float liftsAt_ = 0;
    float radius_ = 0;
};

}  // namespace sb
