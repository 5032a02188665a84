#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/text/typeface.h"

namespace sb {
namespace {

/// Small, because a new glyph sends its whole page to the screen again.
constexpr int pageSide = 512;
constexpr int mostPages = 12;
/// A clear rim, so that a turned or stretched glyph fades out instead of being cut off.
constexpr int rim = 1;

Vec2 vec(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::glyph(const Key& key) {
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
    Glyph painted = paint(key);
    return glyphs_[key] = std::move(painted);
}

GlyphAtlas::Glyph GlyphAtlas::paint(const Key& key) {
    const auto coverage = key.typeface->rasterise(key.glyph, key.pixelsPerEm, key.bold, key.shift);
    const int width = coverage.width + 2 * rim;
    const int height = coverage.height + 2 * rim;
    if (coverage.values.empty() || width > pageSide || height > pageSide) return {};

    makeRoom(width, height);
    Pixels& pixels = page_->edit();
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            pixels.at(x_ + rim + x, y_ + rim + y) = {255, 255, 255, coverage.values[y * coverage.width + x]};
        }
    }
    const Vec2 size = vec(width, height);
    const Vec2 fromPen = vec(coverage.left - rim, coverage.top + rim - height);
    const Vec2 onPage = vec(x_, pageSide - y_ - height);
    x_ += width;
    rowHeight_ = std::max(rowHeight_, height);
    return {page_, {fromPen, fromPen + size}, {onPage / pageSide, (onPage + size) / pageSide}};
}

void GlyphAtlas::makeRoom(int width, int height) {
    if (x_ + width > pageSide) {
        y_ += rowHeight_;
        x_ = rowHeight_ = 0;
    }
    if (page_ && y_ + height <= pageSide) return;
    // A frame in progress keeps the old pages alive for as long as it needs them.
    if (pageCount_ == mostPages) {
        glyphs_.clear();
        pageCount_ = 0;
    }
    page_ = std::make_shared<Sprite>(Pixels(pageSide, pageSide), "glyphs");
    ++pageCount_;
    x_ = y_ = rowHeight_ = 0;
}

}  // namespace sb
