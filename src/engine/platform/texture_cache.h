#pragma once

#include <map>
#include <utility>

#include <SDL.h>

#include "engine/base/list.h"
#include "engine/base/owned.h"
#include "engine/platform/picture_reader.h"
#include "engine/resources/sprite.h"

namespace sb {

/// The premultiplied textures of the sprites drawn lately.
class TextureCache {
public:
    struct Texture {
        SDL_Texture* handle = nullptr;  ///< Null when the driver refused it.
        bool opaque = false;
    };

    /// Room for a view and the panels that it opens.
    static constexpr long budgetBytes = 80L << 20;

    explicit TextureCache(SDL_Renderer* renderer);

    /// Good until the next `beginFrame`. A silhouette is white wherever the sprite has any colour. The
    /// texture has as many pixels as the sprite needs when it is drawn `magnified` times its size, if its
    /// file has as many: no more, unless it was drawn larger before.
    Texture textureOf(const SpriteRef& sprite, bool silhouette, float magnified = 1);

    /// Starts to read those of these that will be drawn in this frame, magnified so many times, and are
    /// not uploaded yet, so that several are read at once.
    void prepare(const List<std::pair<SpriteRef, float>>& sprites);
    /// Counts these as drawn in this frame and, while all fit the budget, has those that are missing read in
    /// the background, the first first, and uploads every one that has been read. Says whether none is
    /// missing: false while the budget leaves some out.
    bool readAhead(const List<SpriteRef>& sprites);

    /// Frees the textures of dead sprites and, beyond a budget, those not drawn for longest.
    void beginFrame(float pixelsPerUnit);
    void clear() { entries_.clear(); }
    /// Of all textures held.
    long bytes() const { return bytesSince(0); }
    bool holds(const Sprite& sprite) const { return entries_.contains({&sprite, false}); }

private:
    using TexturePointer = Owned<SDL_Texture, SDL_DestroyTexture>;

    struct Entry {
        std::weak_ptr<Sprite> sprite;
        TexturePointer texture;
        int revision = 0;
        int width = 0;
        int height = 0;
        bool opaque = false;
        bool shrunk = false;  ///< Read with fewer pixels than its file has.
        long lastDrawn = 0;   ///< Or expected to be.
        /// Only expected in that frame, not drawn: of two pictures of one frame, the first to be freed.
        bool onlyExpected = false;

        long bytes() const { return 4L * width * height; }
        /// The lesser is freed sooner.
        std::pair<long, bool> sooner() const { return {lastDrawn, !onlyExpected}; }
    };

    /// From what the reader has read, or else from the sprite.
    void upload(Entry& entry, const Sprite& sprite, bool silhouette, std::optional<ReadPicture> read,
                ReadSize size);
    ReadSize sizeFor(const Sprite& sprite, float magnified) const;
    /// Counts it as wanted in this frame, unless it has been drawn in it and not uploaded just now.
    void expect(Entry& entry, bool uploaded = false);
    /// Of their size, and not filled yet.
    TexturePointer textureFor(const Pixels& pixels);
    /// Of the textures drawn in that frame or later.
    long bytesSince(long frame) const;
    void trim();
    /// Frees those not drawn for longest until the rest take no more than so many bytes, but keeps what this
    /// frame has drawn. Of those of one frame, what the reading ahead holds goes before what was on the
    /// screen, such as the HUD, which the next frame draws again.
    void evictUntil(long most);

    SDL_Renderer* renderer_;
    std::map<std::pair<const Sprite*, bool>, Entry> entries_;
    long frame_ = 0;
    float pixelsPerUnit_ = 1;
    PictureReader reader_;
};

}  // namespace sb
