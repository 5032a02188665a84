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
    /// For when the driver has lost them.
    void forgetTextures() { textures_.clear(); }

private:
    TextureCache::Texture textureOf(const DrawList::Batch& batch);
    void paintBatch(const DrawList& list, const DrawList::Batch& batch, const Letterbox& letterbox);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    std::vector<SDL_Vertex> corners_;
};

}  // namespace sb
