#pragma once

#include <vector>

#include <SDL.h>

#include "engine/graphics/draw_list.h"
#include "engine/platform/letterbox.h"
#include "engine/platform/texture_cache.h"

namespace sb {

/// Draws lists on whatever the renderer's target is: the window, or a texture for a later pass.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {}

    void paint(const DrawList& list, const Letterbox& letterbox);
    bool readAhead(const List<SpriteRef>& pictures) { return textures_.readAhead(pictures); }
    long textureBytes() const { return textures_.bytes(); }
    /// For when the driver has lost them.
    void forgetTextures() {
        textures_.clear();
        for (auto& canvas : canvases_) canvas.reset();
    }

private:
    /// The batches before `end`. Each pass among them uses the next of the two `canvases_`.
    void paintUpTo(std::size_t end, const DrawList& list, const Letterbox& letterbox, int depth);
    /// The same into a texture. Null when the driver has none to give.
    SDL_Texture* paintAside(std::size_t end, const DrawList& list, float pixelsPerUnit, int depth);
    TextureCache::Texture textureOf(const DrawList& list, const DrawList::Batch& batch);
    void paintBatch(const DrawList& list, const DrawList::Batch& batch, TextureCache::Texture texture,
                    const Letterbox& letterbox);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    Owned<SDL_Texture, SDL_DestroyTexture> canvases_[2];
    std::vector<SDL_Vertex> corners_;
};

}  // namespace sb
