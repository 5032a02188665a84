/*
 * Gathers a frame's shapes into one vertex array and one index array, divided into batches. Each
 * shape either extends the last batch or opens a new one, which takes the clip and silhouette in
 * force at that moment. Only the last batch ever grows, so the indices of each lie in one unbroken
 * run, and they count from the start of the whole vertex array.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <array>

#include "engine/base/error.h"

namespace sb {
namespace {

/// Where the four cuts of a sliced picture fall along one axis, on screen and in the picture.
struct Cuts {
    std::array<float, 4> at;
    std::array<float, 4> uv;
};

// Borders shrink together when the space is too short for them. With borders of 20 and 20, a
// picture of 100 and a space from 0 to 30, the squeeze is 0.75 and the cuts fall at 0, 15, 15 and
// 30, while `uv` stays 0, 0.2, 0.8 and 1. A space that runs backwards gives a negative squeeze,
// which mirrors the borders.
Cuts cutsAlong(float from, float to, float nearBorder, float farBorder, float pictureLength) {
    const float borders = nearBorder + farBorder;
    const float squeeze = borders > 0 ? std::clamp((to - from) / borders, -1.0f, 1.0f) : 1;
    return {{from, from + nearBorder * squeeze, to - farBorder * squeeze, to},
            {0, nearBorder / pictureLength, 1 - farBorder / pictureLength, 1}};
}

}  // namespace

void DrawList::reset(float pixelsPerUnit) {
    pixelsPerUnit_ = pixelsPerUnit;
    clip_ = wholeCanvas;
    silhouette_ = false;
    batches_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawList::quad(const SpriteRef& sprite, const Rect& rect, const Affine& place, Color tint,
                    const Rect& uv) {
    // Written this way round, the test also drops an alpha that is not a number.
    if (!(tint.a > 0)) return;
    const Rect seen = place.bounds(rect).intersection(clip_);
    if (seen.empty()) return;

    // The bounds of a turned quad can cover the canvas while its corners leave parts bare, so only
    // an upright one may count as filling it.
    const bool upright = place.xAxis.y == 0 && place.yAxis.x == 0;
    Batch& batch = batchFor(sprite, upright && tint.a >= 1 && seen == wholeCanvas);
    batch.translucent |= tint.a < 1;
    batch.indexCount += 6;

    const int first = static_cast<int>(vertices_.size());
    // Two triangles that share the diagonal from corner 0 to corner 2. With 8 vertices there
    // already, the indices are 8, 9, 10, 8, 10, 11.
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
    vertices_.push_back({place(rect.min), uv.min, tint});
    vertices_.push_back({place({rect.max.x, rect.min.y}), {uv.max.x, uv.min.y}, tint});
    vertices_.push_back({place(rect.max), uv.max, tint});
    vertices_.push_back({place({rect.min.x, rect.max.y}), {uv.min.x, uv.max.y}, tint});
}

void DrawList::nineSlice(const SpriteRef& sprite, const Rect& rect, const Affine& place, Color tint) {
    if (!sprite || sprite->border() == Border{}) return quad(sprite, rect, place, tint);
    const Border border = sprite->border();
    const Cuts x = cutsAlong(rect.min.x, rect.max.x, border.left, border.right, sprite->size().x);
    const Cuts y = cutsAlong(rect.min.y, rect.max.y, border.bottom, border.top, sprite->size().y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            quad(sprite, {{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}}, place, tint,
                 {{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}});
        }
    }
}

void DrawList::mesh(const SpriteRef& sprite, std::span<const Vertex> vertices, std::span<const int> indices,
                    const Affine& place, Color tint) {
    const auto stray = [&](int index) { return index < 0 || index >= std::ssize(vertices); };
    // Checked before the early return, so that a bad mesh fails even while it is invisible.
    if (indices.size() % 3 != 0 || std::any_of(indices.begin(), indices.end(), stray)) {
        fail("the indices of a mesh must name its vertices, three to a triangle");
    }
    if (indices.empty() || !(tint.a > 0) || clip_.empty()) return;

    Batch& batch = batchFor(sprite, false);
    batch.indexCount += static_cast<int>(indices.size());
    const int first = static_cast<int>(vertices_.size());
    for (const int index : indices) indices_.push_back(first + index);
    for (const Vertex& vertex : vertices) {
        vertices_.push_back({place(vertex.position), vertex.uv, vertex.color * tint});
        batch.translucent |= vertices_.back().color.a < 1;
    }
}

void DrawList::pass(std::span<const Vertex> vertices, std::span<const int> indices) {
    setClip(wholeCanvas);
    setSilhouette(false);
    // `mesh` must land in this batch: sprite, clip and silhouette match, and `isPass` is set only
    // afterwards because `batchFor` never extends a pass. The whole-canvas clip stays in force for
    // what follows.
    batches_.push_back({.clip = clip_, .firstIndex = static_cast<int>(indices_.size())});
    mesh(nullptr, vertices, indices);
    batches_.back().isPass = true;
}

DrawList::Batch& DrawList::batchFor(const SpriteRef& sprite, bool fillsCanvas) {
    // A quad that fills the canvas gets a batch to itself, as the flag speaks for the whole batch.
    const bool continues = !batches_.empty() && !fillsCanvas && !batches_.back().fillsCanvas &&
                           !batches_.back().isPass && batches_.back().sprite == sprite &&
                           batches_.back().clip == clip_ && batches_.back().silhouette == silhouette_;
    if (!continues) {
        batches_.push_back({.sprite = sprite,
                            .clip = clip_,
                            .silhouette = silhouette_,
                            .fillsCanvas = fillsCanvas,
                            .firstIndex = static_cast<int>(indices_.size())});
    }
    // Lets two lists with the same sprite at different revisions compare unequal.
    batches_.back().revision = sprite ? sprite->revision() : 0;
    return batches_.back();
}

}  // namespace sb
