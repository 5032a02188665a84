/*
 * Joins boxes that lie close together and draws one rounded, two-tone ring round each resulting
 * group. The boxes are first merged into clusters; each cluster is then widened, kept within the
 * canvas and outlined by a triangle mesh, once in dark and once in amber on top. No state is kept
 * between calls.
 */
#include "playtest/levels/rings.h"

#include <algorithm>

#include "playtest/player/target.h"

namespace sb {
namespace {

Rect grown(const Rect& box, float margin) {
    return {box.min - Vec2{margin, margin}, box.max + Vec2{margin, margin}};
}

List<Rect> clustersOf(const List<Rect>& boxes) {
    List<Rect> clusters;
    for (Rect box : boxes) {
        for (int i = 0; i < clusters.size(); ++i) {
            if (grown(box, 50).intersection(clusters[i]).empty()) continue;
            box = united(box, clusters[i]);
            clusters.removeAt(i);
            // The merge has widened the box, which may now reach a cluster passed over before, so
            // the search starts again.
            i = -1;
        }
        if (!box.empty()) clusters.push_back(box);
    }
    return clusters;
}

/// A line of that width along the edge of a box with round corners. Its sides fade out over one unit.
void stroke(DrawList& list, const Rect& box, float width, Color color) {
    constexpr int stepsPerCorner = 12;
    constexpr int lanes = 4;
    const float radius = std::min({box.size().x / 2, box.size().y / 2, 56.0f});
    const Rect core = grown(box, -radius);
    const float offsets[lanes] = {-width / 2 - 1, -width / 2, width / 2, width / 2 + 1};

    std::vector<Vertex> vertices;
    int quarter = 0;
    for (const Vec2 corner :
         {core.max, Vec2{core.min.x, core.max.y}, core.min, Vec2{core.max.x, core.min.y}}) {
        for (int step = 0; step <= stepsPerCorner; ++step) {
            const Vec2 outward = rotated({1, 0}, 90.0f * quarter + 90.0f * step / stepsPerCorner);
            for (int lane = 0; lane < lanes; ++lane) {
                const bool atSide = lane == 0 || lane == lanes - 1;
                vertices.push_back(
                    {corner + outward * (radius + offsets[lane]), {}, atSide ? color.withAlpha(0) : color});
            }
        }
        ++quarter;
    }

    std::vector<int> indices;
    const int count = static_cast<int>(vertices.size());
    for (int i = 0; i < count; ++i) {
        if (i % lanes == lanes - 1) continue;
        // The last cross-section joins the first, which closes the ring; the quads from one corner
        // to the next form its straight sides.
        const int next = (i + lanes) % count;
        indices.insert(indices.end(), {i, i + 1, next, i + 1, next + 1, next});
    }
    list.mesh(nullptr, vertices, indices);
}

}  // namespace

void drawRings(DrawList& list, const List<Rect>& boxes) {
    constexpr Color ink{0.05f, 0.06f, 0.08f, 0.85f};
    constexpr Color amber{1, 0.78f, 0.3f, 1};
    list.setClip(wholeCanvas);
    for (const Rect& cluster : clustersOf(boxes)) {
        // The ink reaches 7 units out plus 1 of fading, so an inset of 10 keeps it on the canvas.
        const Rect ring = grown(cluster, 16).intersection(grown(wholeCanvas, -10));
        stroke(list, ring, 14, ink);
        stroke(list, ring, 7, amber);
    }
}

}  // namespace sb
