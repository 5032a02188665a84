#include "engine/platform/texture_cache.h"

#include <algorithm>

#include <malloc.h>

#include "engine/base/log.h"

namespace sb {
namespace {

constexpr long fullScreenBytes = 8L << 20;
/// Room for a view and the panels that it opens.
constexpr long budgetBytes = 10 * fullScreenBytes;

/// Says whether every pixel is opaque.
bool premultiply(Pixels& pixels, bool silhouette) {
    bool opaque = true;
    for (Rgba *pixel = pixels.data(), *end = pixel + pixels.count(); pixel != end; ++pixel) {
        const std::uint8_t alpha = pixel->a;
        if (silhouette) *pixel = {255, 255, 255, alpha};
        if (alpha == 255) continue;
        opaque = false;
        pixel->r = (pixel->r * alpha + 127) / 255;
        pixel->g = (pixel->g * alpha + 127) / 255;
        pixel->b = (pixel->b * alpha + 127) / 255;
    }
    return opaque;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
#ifdef __GLIBC__
    // Touching fresh memory for a full-screen picture takes longer than decoding it, so blocks of that
    // size stay with the process for the next picture.
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
#endif
}

TextureCache::Texture TextureCache::textureOf(const SpriteRef& sprite, bool silhouette) {
    auto [place, isNew] = entries_.try_emplace({sprite.get(), silhouette});
    Entry& entry = place->second;
    if (isNew) entry.sprite = sprite;
    entry.lastDrawn = frame_;
    if (isNew || entry.revision != sprite->revision()) upload(entry, *sprite, silhouette);
    return {entry.texture.get(), entry.opaque};
}

void TextureCache::upload(Entry& entry, const Sprite& sprite, bool silhouette) {
    Pixels pixels = sprite.copyOfPixels();
    entry.revision = sprite.revision();
    if (pixels.width() != entry.width || pixels.height() != entry.height) {
        entry.texture = textureFor(pixels);
        entry.width = pixels.width();
        entry.height = pixels.height();
        if (!entry.texture) log::warning("the picture {} cannot be shown: {}", sprite.name(), SDL_GetError());
    }
    entry.opaque = entry.texture && premultiply(pixels, silhouette);
    if (!entry.texture) return;
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    SDL_UpdateTexture(entry.texture.get(), nullptr, pixels.data(),
                      entry.width * static_cast<int>(sizeof(Rgba)));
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
    TexturePointer texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             pixels.width(), pixels.height()));
#ifdef __GLIBC__
    // Gives back the holes that freed textures have left. The block of `pixels` is in use, and so stays.
    if (pixels.count() * sizeof(Rgba) > fullScreenBytes / 2) malloc_trim(0);
#endif
    return texture;
}

long TextureCache::bytesSince(long frame) const {
    long bytes = 0;
    for (const auto& [key, entry] : entries_) bytes += entry.lastDrawn >= frame ? entry.bytes() : 0;
    return bytes;
}

void TextureCache::readAhead(const List<SpriteRef>& sprites) {
    SpriteRef missing;
    for (const SpriteRef& sprite : sprites) {
        const auto found = entries_.find({sprite.get(), false});
        if (found != entries_.end() && !found->second.sprite.expired()) {
            found->second.lastDrawn = frame_;
        } else if (!missing) {
            missing = sprite;
        }
    }
    if (!missing || bytesSince(frame_) > budgetBytes - fullScreenBytes) return;
    trim();
    textureOf(missing, false);
}

void TextureCache::beginFrame() {
    trim();
    ++frame_;
}

void TextureCache::trim() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.sprite.expired(); });
    for (long bytes = bytesSince(0); bytes > budgetBytes;) {
        const auto oldest = std::min_element(
            entries_.begin(), entries_.end(),
            [](const auto& a, const auto& b) { return a.second.lastDrawn < b.second.lastDrawn; });
        if (oldest->second.lastDrawn == frame_) break;
        bytes -= oldest->second.bytes();
        entries_.erase(oldest);
    }
}

}  // namespace sb
