#pragma once

#include <map>

#include <SDL.h>

#include "engine/base/list.h"
#include "engine/base/owned.h"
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

    /// Counts these as drawn in this frame, and uploads the first that is missing while all fit the budget.
    void readAhead(const List<SpriteRef>& sprites);

    /// Frees the textures of dead sprites and, beyond a budget, those not drawn for longest.
    void beginFrame();
    void clear() { entries_.clear(); }

private:
    using TexturePointer = Owned<SDL_Texture, SDL_DestroyTexture>;

    struct Entry {
        std::weak_ptr<Sprite> sprite;
        TexturePointer texture;
        int revision = 0;
        int width = 0;
        int height = 0;
        bool opaque = false;
        long lastDrawn = 0;

        long bytes() const { return 4L * width * height; }
    };

    void upload(Entry& entry, const Sprite& sprite, bool silhouette);
    /// Of their size, and not filled yet.
    TexturePointer textureFor(const Pixels& pixels);
    /// Of the textures drawn in that frame or later.
    long bytesSince(long frame) const;
    void trim();

    SDL_Renderer* renderer_;
    std::map<std::pair<const Sprite*, bool>, Entry> entries_;
    long frame_ = 0;
};

}  // namespace sb
