#pragma once

#include <map>

#include <SDL.h>

#include "engine/platform/sdl_pointer.h"
#include "engine/resources/sprite.h"

namespace sb {

/// The premultiplied textures of the sprites drawn lately.
class TextureCache {
public:
    struct Texture {
        SDL_Texture* handle = nullptr;  ///< Null when the driver refused it.
        bool opaque = false;
    };

    explicit TextureCache(SDL_Renderer* renderer);

    /// Good until the next `beginFrame`. A silhouette is white wherever the sprite has any colour.
    Texture textureOf(const SpriteRef& sprite, bool silhouette);

    /// Frees the textures of dead sprites and, beyond a budget, those not drawn for longest.
    void beginFrame();
    void clear() { entries_.clear(); }

private:
    struct Entry {
        std::weak_ptr<Sprite> sprite;
        SdlPointer<SDL_Texture, SDL_DestroyTexture> texture;
        int revision = 0;
        int width = 0;
        int height = 0;
        bool opaque = false;
        long lastDrawn = 0;

        long bytes() const { return 4L * width * height; }
    };

    void upload(Entry& entry, const Sprite& sprite, bool silhouette);

    SDL_Renderer* renderer_;
    std::map<std::pair<const Sprite*, bool>, Entry> entries_;
    long frame_ = 0;
};

}  // namespace sb
