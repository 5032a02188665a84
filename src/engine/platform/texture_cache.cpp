#include "engine/platform/texture_cache.h"

#include <algorithm>
#include <cmath>

#include <malloc.h>

#include "engine/base/log.h"

namespace sb {
namespace {

constexpr long fullScreenBytes = 8L << 20;

/// How much larger than it was read for a picture may be drawn before it is read whole. An opening panel
/// overshoots its size by a tenth.
constexpr float slack = 1.15f;

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
#ifdef __GLIBC__
    // Touching fresh memory for a full-screen picture takes longer than decoding it, so blocks of that
    // size stay with the process for the next picture.
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
#endif
}

TextureCache::Texture TextureCache::textureOf(const SpriteRef& sprite, bool silhouette, float magnified) {
    auto [place, isNew] = entries_.try_emplace({sprite.get(), silhouette});
    Entry& entry = place->second;
    if (isNew) entry.sprite = sprite;
    entry.lastDrawn = frame_;
    entry.onlyExpected = false;
    const ReadSize wanted = sizeFor(*sprite, magnified);
    // Read whole at once: a zoom would otherwise read it again at each of its steps.
    const bool tooSmall =
        entry.shrunk && (wanted.width > entry.width * slack || wanted.height > entry.height * slack);
    if (isNew || entry.revision != sprite->revision() || tooSmall) {
        std::optional<ReadPicture> read = silhouette ? std::nullopt : reader_.take(sprite);
        const auto fits = [&](ReadSize readFor) {
            return readFor.whole() || (readFor.width >= wanted.width && readFor.height >= wanted.height);
        };
        if (read && (tooSmall || (read->shrunk && !fits(read->readFor)))) read.reset();
        upload(entry, *sprite, silhouette, std::move(read), tooSmall ? ReadSize{} : wanted);
    }
    return {entry.texture.get(), entry.opaque};
}

ReadSize TextureCache::sizeFor(const Sprite& sprite, float magnified) const {
    const Vec2 size = sprite.size() * (pixelsPerUnit_ * magnified);
    return {static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y))};
}

void TextureCache::prepare(const List<std::pair<SpriteRef, float>>& sprites) {
    List<SpriteRef> missing;
    List<ReadSize> sizes;
    for (const auto& [sprite, magnified] : sprites) {
        const auto found = entries_.find({sprite.get(), false});
        const bool current = found != entries_.end() && found->second.revision == sprite->revision();
        if (current || !PictureReader::canRead(*sprite)) continue;
        missing.push_back(sprite);
        sizes.push_back(sizeFor(*sprite, magnified));
    }
    // One alone is read as soon here.
    if (missing.size() > 1) {
        reader_.hurry(missing, [&](const Sprite& sprite) {
            return sizes[std::ranges::find(missing, &sprite, &SpriteRef::get) - missing.begin()];
        });
    }
}

void TextureCache::upload(Entry& entry, const Sprite& sprite, bool silhouette,
                          std::optional<ReadPicture> read, ReadSize size) {
    if (silhouette) size = {};
    DecodedPicture copy =
        read ? DecodedPicture{std::move(read->pixels), read->shrunk} : sprite.copyOfPixels(size);
    Pixels& pixels = copy.pixels;
    entry.shrunk = copy.shrunk;
    entry.revision = sprite.revision();
    if (pixels.width() != entry.width || pixels.height() != entry.height) {
        entry.texture = textureFor(pixels);
        entry.width = pixels.width();
        entry.height = pixels.height();
        if (!entry.texture) log::warning("the picture {} cannot be shown: {}", sprite.name(), SDL_GetError());
    }
    entry.opaque = entry.texture && (read ? read->opaque : premultiply(pixels, silhouette));
    if (!entry.texture) return;
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    SDL_UpdateTexture(entry.texture.get(), nullptr, pixels.data(),
                      entry.width * static_cast<int>(sizeof(Rgba)));
#ifdef __GLIBC__
    // Uploaded, a large picture's pixels leave a hole in the heap that the next picture, read on another
    // thread and of another size, seldom fits. Given back, the hole holds no memory until then, and neither
    // do those that freed textures have left.
    if (pixels.count() * sizeof(Rgba) > fullScreenBytes / 4) {
        copy = {};
        malloc_trim(0);
    }
#endif
}

TextureCache::TexturePointer TextureCache::textureFor(const Pixels& pixels) {
    // Most of the bytes are backdrops of one size. Taking over a stale one spares the driver's allocation,
    // which costs more than the decoding, and leaves no hole in the heap.
    if (bytesSince(0) > budgetBytes - 2 * fullScreenBytes) {
        auto oldest = entries_.end();
        for (auto other = entries_.begin(); other != entries_.end(); ++other) {
            const Entry& entry = other->second;
            const bool fits = entry.width == pixels.width() && entry.height == pixels.height();
            const long newest = oldest == entries_.end() ? frame_ - 1 : oldest->second.lastDrawn;
            if (fits && entry.texture && entry.lastDrawn < newest) oldest = other;
        }
        if (oldest != entries_.end()) return std::move(entries_.extract(oldest).mapped().texture);
    }
    // The budget holds at every upload, not only from frame to frame: what is freed first is the room that
    // the new texture then takes, instead of a hole beside it.
    evictUntil(budgetBytes - 4L * pixels.width() * pixels.height());
    TexturePointer texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             pixels.width(), pixels.height()));
    return texture;
}

long TextureCache::bytesSince(long frame) const {
    long bytes = 0;
    for (const auto& [key, entry] : entries_) bytes += entry.lastDrawn >= frame ? entry.bytes() : 0;
    return bytes;
}

bool TextureCache::readAhead(const List<SpriteRef>& sprites) {
    List<SpriteRef> missing;
    for (const SpriteRef& sprite : sprites) {
        const auto found = entries_.find({sprite.get(), false});
        if (found != entries_.end() && !found->second.sprite.expired()) {
            expect(found->second);
        } else {
            missing.push_back(sprite);
        }
    }
    // Beyond the budget, they stay missing.
    const bool full = bytesSince(frame_) > budgetBytes - fullScreenBytes;
    reader_.readAhead(full ? List<SpriteRef>() : missing,
                      [&](const Sprite& sprite) { return sizeFor(sprite, 1); });
    if (missing.empty() || full) return missing.empty();
    trim();
    // Uploading is quick: whatever has been read goes up at once.
    bool uploaded = false;
    while (auto read = reader_.takeAnyRead()) {
        auto& [sprite, picture] = *read;
        uploaded = true;
        // What the reader could not read is read here once more, reported, and given a placeholder, so that
        // it is not read again in every frame.
        if (picture.pixels.empty()) {
            textureOf(sprite, false);
            expect(entries_.at({sprite.get(), false}), true);
            continue;
        }
        auto [place, isNew] = entries_.try_emplace({sprite.get(), false});
        Entry& entry = place->second;
        entry.sprite = sprite;
        expect(entry, true);
        upload(entry, *sprite, false, std::move(picture), sizeFor(*sprite, 1));
    }
    if (uploaded) return false;
    // The reader has those that are still in their files; what is in memory already is quick to upload.
    const auto inMemory = std::ranges::find_if(
        missing, [](const SpriteRef& sprite) { return !PictureReader::canRead(*sprite); });
    if (inMemory != missing.end()) {
        textureOf(*inMemory, false);
        expect(entries_.at({inMemory->get(), false}), true);
    }
    return false;
}

void TextureCache::expect(Entry& entry, bool uploaded) {
    if (entry.lastDrawn == frame_ && !uploaded) return;
    entry.lastDrawn = frame_;
    entry.onlyExpected = true;
}

void TextureCache::beginFrame(float pixelsPerUnit) {
    pixelsPerUnit_ = pixelsPerUnit;
    trim();
    ++frame_;
}

void TextureCache::trim() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.sprite.expired(); });
    evictUntil(budgetBytes);
}

void TextureCache::evictUntil(long most) {
    for (long bytes = bytesSince(0); bytes > most && !entries_.empty();) {
        const auto oldest = std::min_element(
            entries_.begin(), entries_.end(),
            [](const auto& a, const auto& b) { return a.second.sooner() < b.second.sooner(); });
        // What this frame draws stays, even beyond the budget.
        if (oldest->second.lastDrawn == frame_) break;
        bytes -= oldest->second.bytes();
        entries_.erase(oldest);
    }
}

}  // namespace sb
