#include "engine/platform/texture_cache.h"

#include <algorithm>

#include <malloc.h>

#include "engine/base/log.h"

namespace sb {
namespace {

/// Room for about eight full-screen pictures.
constexpr long budgetBytes = 64L << 20;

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
    if (isNew || entry.revision != sprite->revision()) upload(entry, *sprite, silhouette);
    entry.lastDrawn = frame_;
    return {entry.texture.get(), entry.opaque};
}

void TextureCache::upload(Entry& entry, const Sprite& sprite, bool silhouette) {
    Pixels pixels = sprite.copyOfPixels();
    entry.revision = sprite.revision();
    if (pixels.width() != entry.width || pixels.height() != entry.height) {
        entry.width = pixels.width();
        entry.height = pixels.height();
        entry.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                              entry.width, entry.height));
        if (!entry.texture) log::warning("the picture {} cannot be shown: {}", sprite.name(), SDL_GetError());
    }
    entry.opaque = entry.texture && premultiply(pixels, silhouette);
    if (!entry.texture) return;
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    SDL_UpdateTexture(entry.texture.get(), nullptr, pixels.data(),
                      entry.width * static_cast<int>(sizeof(Rgba)));
}

void TextureCache::beginFrame() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.sprite.expired(); });
    long bytes = 0;
    for (const auto& entry : entries_) bytes += entry.second.bytes();
    while (bytes > budgetBytes) {
        const auto oldest = std::min_element(
            entries_.begin(), entries_.end(),
            [](const auto& a, const auto& b) { return a.second.lastDrawn < b.second.lastDrawn; });
        if (oldest->second.lastDrawn == frame_) break;
        bytes -= oldest->second.bytes();
        entries_.erase(oldest);
    }
    ++frame_;
}

}  // namespace sb
