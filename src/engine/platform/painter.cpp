/*
 * Paints a draw list back to front, starting at the last batch that hides everything before it. If
 * that batch is a pass, what precedes it is first painted into a texture, by the same method one
 * level deeper, and the pass then draws that texture. Colours are premultiplied on the way to SDL,
 * to suit the blend mode. The texture cache must be told of the frame and its pictures before
 * textures are asked for.
 */
#include "engine/platform/painter.h"

#include <algorithm>
#include <cmath>

namespace sb {
namespace {

SDL_BlendMode premultipliedBlend() {
    // The source is added as it is, and the target is kept by one minus the source's alpha, as
    // premultiplied colours need.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect inPixels(const Rect& box, const Letterbox& letterbox) {
    const Vec2 from = letterbox.toPixels({box.min.x, box.max.y});
    const Vec2 to = letterbox.toPixels({box.max.x, box.min.y});
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    // The edges are rounded, not the size, so clips that share an edge leave no gap: from 10.4 to
    // 20.6 gives 10 to 21, a width of 11.
    return {whole(from.x), whole(from.y), whole(to.x) - whole(from.x), whole(to.y) - whole(from.y)};
}

SDL_Vertex inPixels(const Vertex& vertex, const Letterbox& letterbox) {
    const Vec2 at = letterbox.toPixels(vertex.position);
    const float alpha = std::clamp(vertex.color.a, 0.0f, 1.0f);
    // Half-transparent white becomes 0.5 in all four channels, as the blend mode expects.
    const Rgba color = Rgba::of((vertex.color * alpha).withAlpha(alpha));
    return {{at.x, at.y},
            {color.r, color.g, color.b, color.a},
            {std::clamp(vertex.uv.x, 0.0f, 1.0f), std::clamp(1 - vertex.uv.y, 0.0f, 1.0f)}};
}

/// How many times its size the batch's picture is drawn at most, and at least 1: what grows as it opens
/// should not be read again. Copies of it side by side count as one larger one, which errs on the sharp
/// side.
float magnification(const DrawList& list, const DrawList::Batch& batch) {
    // Starts inside out, so that the first point sets both corners.
    Rect drawn{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    Rect read = drawn;
    for (const int index : std::span(list.indices()).subspan(batch.firstIndex, batch.indexCount)) {
        const Vertex& vertex = list.vertices()[index];
        const auto widen = [](Rect& box, Vec2 point) {
            box = {{std::min(box.min.x, point.x), std::min(box.min.y, point.y)},
                   {std::max(box.max.x, point.x), std::max(box.max.y, point.y)}};
        };
        widen(drawn, vertex.position);
        widen(read, vertex.uv);
    }
    const Vec2 size = read.size() * batch.sprite->size();
    // Written as a negation so that a batch without indices, whose size comes out as minus
    // infinity or NaN, also gives 1.
    if (!(size.x > 0 && size.y > 0)) return 1;
    // Reading the left half of a sprite 100 wide counts as 50; drawn 75 wide that gives 1.5, and
    // drawn 40 wide it gives 1.
    return std::max({1.0f, drawn.size().x / size.x, drawn.size().y / size.y});
}

}  // namespace

void Painter::paint(const DrawList& list, const Letterbox& letterbox) {
    textures_.beginFrame(letterbox.pixelsPerUnit());
    // From the front back to the first backdrop, which is likely to hide what lies behind it.
    List<std::pair<SpriteRef, float>> shown;
    for (auto batch = list.batches().rbegin(); batch != list.batches().rend(); ++batch) {
        // Silhouettes are not prepared here but asked for when their batch is drawn.
        if (batch->sprite && !batch->silhouette)
            shown.emplace_back(batch->sprite, magnification(list, *batch));
        if (batch->fillsCanvas) break;
    }
    textures_.prepare(shown);
    paintUpTo(list.batches().size(), list, letterbox, 0);
}

void Painter::paintUpTo(std::size_t end, const DrawList& list, const Letterbox& letterbox, int depth) {
    // What lies behind an opaque backdrop is neither drawn nor decoded.
    const auto& batches = list.batches();
    const auto hidesAllBefore = [&](const DrawList::Batch& batch) {
        // A pass takes all that comes before it as its picture, so nothing behind it needs to be
        // drawn on this target.
        return batch.isPass || (batch.fillsCanvas && textureOf(list, batch).opaque);
    };
    // The test for zero keeps the unsigned subtraction from wrapping round in an empty list. If
    // nothing hides the rest, first ends at 0.
    std::size_t first = end == 0 ? 0 : end - 1;
    while (first > 0 && !hidesAllBefore(batches[first])) --first;

    const bool startsWithPass = first < end && batches[first].isPass;
    SDL_Texture* before =
        startsWithPass ? paintAside(first, list, letterbox.pixelsPerUnit(), depth) : nullptr;
    if (startsWithPass && !before) {
        // This call also clears the target, so the other branch is not needed after it. The pass
        // itself is then left out, as the loop below starts behind it.
        paintUpTo(first, list, letterbox, depth);  // The plain picture is better than none.
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    if (before) paintBatch(list, batches[first], {before, true}, letterbox);
    for (std::size_t i = first + startsWithPass; i < end; ++i) {
        paintBatch(list, batches[i], textureOf(list, batches[i]), letterbox);
    }
}

SDL_Texture* Painter::paintAside(std::size_t end, const DrawList& list, float pixelsPerUnit, int depth) {
    const int width = static_cast<int>(std::lround(canvasSize.x * pixelsPerUnit));
    const int height = static_cast<int>(std::lround(canvasSize.y * pixelsPerUnit));
    // Two canvases are enough for nested passes, because paintUpTo finishes the deeper picture
    // before it clears its own target. The innermost is painted first, and each level reads only
    // the canvas of the level below.
    auto& canvas = canvases_[depth % 2];
    int oldWidth = 0;
    if (canvas) SDL_QueryTexture(canvas.get(), nullptr, nullptr, &oldWidth, nullptr);
    // A missing canvas has a width of 0 here, so it is created on first use and again when the
    // scale changes its width.
    if (oldWidth != width) {
        canvas.reset(
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    }
    SDL_Texture* outer = SDL_GetRenderTarget(renderer_);
    if (!canvas || SDL_SetRenderTarget(renderer_, canvas.get()) != 0) return nullptr;
    SDL_SetTextureScaleMode(canvas.get(), SDL_ScaleModeLinear);
    paintUpTo(end, list, {width, height}, depth + 1);
    // The caller goes on painting on its own target, so it has to be put back before returning.
    SDL_SetRenderTarget(renderer_, outer);
    return canvas.get();
}

TextureCache::Texture Painter::textureOf(const DrawList& list, const DrawList::Batch& batch) {
    // A batch without a sprite is plain colour: it has no handle and counts as opaque.
    return batch.sprite ? textures_.textureOf(batch.sprite, batch.silhouette, magnification(list, batch))
                        : TextureCache::Texture{.opaque = true};
}

void Painter::paintBatch(const DrawList& list, const DrawList::Batch& batch, TextureCache::Texture texture,
                         const Letterbox& letterbox) {
    const SDL_Rect clip = inPixels(batch.clip, letterbox);
    // A null handle would make SDL draw plain coloured triangles, so a sprite whose texture is
    // missing is skipped instead.
    if ((batch.sprite && !texture.handle) || SDL_RectEmpty(&clip)) return;
    SDL_RenderSetClipRect(renderer_, &clip);

    const SDL_BlendMode blend =
        texture.opaque && !batch.translucent ? SDL_BLENDMODE_NONE : premultipliedBlend();
    // SDL takes the blend mode from the texture if there is one, and otherwise from the renderer.
    if (texture.handle) {
        SDL_SetTextureBlendMode(texture.handle, blend);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, blend);
    }

    corners_.clear();
    for (const int index : std::span(list.indices()).subspan(batch.firstIndex, batch.indexCount)) {
        // Vertices are written out once per index, so the draw call needs no index list.
        corners_.push_back(inPixels(list.vertices()[index], letterbox));
    }
    SDL_RenderGeometry(renderer_, texture.handle, corners_.data(), batch.indexCount, nullptr, 0);
}

}  // namespace sb
