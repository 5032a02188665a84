#pragma once

#include <span>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/resources/sprite.h"

namespace sb {

/// A corner of a triangle. `uv` runs from (0, 0), the picture's bottom left, to (1, 1).
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;

    friend constexpr bool operator==(const Vertex&, const Vertex&) = default;
};

inline constexpr Rect wholeCanvas = Rect::around({}, canvasSize);
inline constexpr Rect wholePicture{{0, 0}, {1, 1}};

/// One frame as triangles in canvas units, back to front. Equal lists give equal pictures, so a frame
/// that equals the last need not be drawn. In every call a null sprite means plain colour, and `place`
/// takes the shape to the canvas.
class DrawList {
public:
    /// A run of triangles that can be drawn in one go.
    struct Batch {
        SpriteRef sprite;
        int revision = 0;
        Rect clip;
        bool silhouette = false;
        bool fillsCanvas = false;  ///< Hides all before it, provided that its picture is opaque.
        bool translucent = false;  ///< Some vertex has an alpha below 1.
        bool isPass = false;       ///< Its picture is all that was drawn before it, which it replaces.
        int firstIndex = 0;
        int indexCount = 0;

        friend bool operator==(const Batch&, const Batch&) = default;
    };

    /// Starts a frame for an output of that many pixels to a canvas unit. The memory is kept.
    void reset(float pixelsPerUnit);
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    /// What follows is cut to this box of the canvas.
    void setClip(const Rect& clip) { clip_ = clip.intersection(wholeCanvas); }
    const Rect& clip() const { return clip_; }
    /// What follows takes only its shape from its picture and all its colour from the tint.
    void setSilhouette(bool on) { silhouette_ = on; }

    void quad(const SpriteRef& sprite, const Rect& rect, const Affine& place, Color tint = Color::white,
              const Rect& uv = wholePicture);
    /// Like `quad`, but the sprite's border, if it has one, is not stretched.
    void nineSlice(const SpriteRef& sprite, const Rect& rect, const Affine& place, Color tint = Color::white);
    /// Three indices make a triangle, of either winding.
    void mesh(const SpriteRef& sprite, std::span<const Vertex> vertices, std::span<const int> indices,
              const Affine& place = {}, Color tint = Color::white);
    /// Replaces all that is drawn so far by this mesh, whose picture is the canvas as it stood.
    void pass(std::span<const Vertex> vertices, std::span<const int> indices);

    const std::vector<Batch>& batches() const { return batches_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

    friend bool operator==(const DrawList&, const DrawList&) = default;

private:
    Batch& batchFor(const SpriteRef& sprite, bool fillsCanvas);

    float pixelsPerUnit_ = 1;
    Rect clip_ = wholeCanvas;
    bool silhouette_ = false;
    std::vector<Batch> batches_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace sb
