/*
 * Holds the pixels of one box of a sheet, and draws on them with librsvg and cairo. Cairo surfaces
 * are laid straight over the pixel vector, so drawing changes the raster itself without a copy
 * back. A raster knows its box in units and its size in pixels, and the ratio of the two places
 * cut pieces and rasters of other scales correctly against each other.
 */
#include "bake/pictures/raster.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#include "engine/base/error.h"
#include "engine/base/owned.h"
#include "engine/base/strings.h"

namespace sb::bake {
namespace {

constexpr int largestSide = 8192;

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Context = Owned<cairo_t, cairo_destroy>;

// The surface borrows the raster's memory, so the raster must outlive it. The const_cast lets a
// const raster serve as a source; nothing may be drawn on a surface made from one.
Surface surfaceOf(const Raster& raster) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(raster.pixels().data()));
    return Surface(cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, raster.width(),
                                                       raster.height(), raster.width() * 4));
}

// The limit is tested before rounding, so the result fits an int and no huge buffer is requested.
// A sliver thinner than half a pixel still gets one pixel.
int pixelsFor(double units, double scale) {
    if (units * scale > largestSide) fail("the picture would be more than {} pixels long", largestSide);
    return std::max(1, static_cast<int>(std::lround(units * scale)));
}

/// Hides the machine's other fonts and its settings, so that lettering is the same everywhere.
void useOwnFontsOnly() {
    const Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
    for (const char* name :
         {"truetype/dejavu/DejaVuSerif.ttf", "truetype/dejavu/DejaVuSerif-Bold.ttf",
          "truetype/dejavu/DejaVuSans.ttf", "truetype/dejavu/DejaVuSans-Bold.ttf",
          "truetype/dejavu/DejaVuSansMono.ttf", "truetype/dejavu/DejaVuSansMono-Bold.ttf",
          "opentype/noto/NotoSerifCJK-Regular.ttc", "opentype/noto/NotoSansCJK-Regular.ttc"}) {
        const std::string file = std::string("/usr/share/fonts/") + name;
        // A missing font stops the bake, as going on without it would change the lettering.
        if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.c_str()))) {
            fail("cannot load {}", file);
        }
    }
    FcConfigSetCurrent(config.get());
}

}  // namespace

Raster::Raster(const Box& box, double scale)
    : Raster(box, pixelsFor(box.width, scale), pixelsFor(box.height, scale)) {}

// The vector starts out as zeros, which is transparent in premultiplied ARGB; cut relies on this
// for what lies outside the source.
Raster::Raster(const Box& box, int width, int height)
    : box_(box), width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

bool Raster::opaque() const {
    // Filters and seams between shapes leave a trace of transparency that nobody can see.
    return std::all_of(pixels_.begin(), pixels_.end(), [](uint32_t pixel) { return pixel >> 24 >= 253; });
}

// With premultiplied colour a fully transparent pixel is the word 0, so one comparison is enough.
// Right and bottom are exclusive: a lone pixel at 3, 5 gives the area 3, 5, 1, 1. Bottom is at
// least 1 once anything is found, so 0 means nothing was.
std::optional<Area> Raster::painted() const {
    int left = width_, top = height_, right = 0, bottom = 0;
    const uint32_t* pixel = pixels_.data();
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (*pixel++ == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (bottom == 0) return std::nullopt;
    return Area{left, top, right - left, bottom - top};
}

// Uses the real pixel counts, not the scale, because sizes were rounded: 10 units at 1.6875 take
// 17 pixels, so a pixel spans 10/17 of a unit.
Box Raster::boxOf(const Area& area) const {
    const double across = box_.width / width_;
    const double down = box_.height / height_;
    return {box_.x + area.x * across, box_.y + area.y * down, area.width * across, area.height * down};
}

// Copies just the overlap. An area of -16, -16, 132, 82 on a raster of 100 by 50 puts its first
// pixel at 16, 16 of the piece.
Raster Raster::cut(const Area& area) const {
    Raster piece(boxOf(area), area.width, area.height);
    const int left = std::max(area.x, 0);
    const int count = std::min(area.x + area.width, width_) - left;
    for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, height_); ++y) {
        std::copy_n(&pixels_[y * width_ + left], count,
                    &piece.pixels_[(y - area.y) * area.width + left - area.x]);
    }
    return piece;
}

void Raster::draw(const std::string& drawing, const Box& frame) {
    static std::once_flag fontsChosen;
    // The fonts are set for the whole process, before the first text is laid out. Drawings without
    // text do not need the font files. If the setup throws, the next drawing with text tries
    // again.
    if (contains(drawing, "<text")) std::call_once(fontsChosen, useOwnFontsOnly);

    // Filters cost as much as the outer view box is large. The inner one keeps the meaning of percentages.
    const std::string document =
        fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none" )"
            R"(font-family="DejaVu Serif" xml:lang="en">)",
            box_.x, box_.y, box_.width, box_.height) +
        fmt::format(
            R"(<svg x="{0}" y="{1}" width="{2}" height="{3}" viewBox="{0} {1} {2} {3}" overflow="visible">)"
            "{4}</svg></svg>",
            frame.x, frame.y, frame.width, frame.height, drawing);

    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    const Surface surface = surfaceOf(*this);
    const Context context(cairo_create(surface.get()));
    // Covers every pixel; without an aspect ratio to keep, the box fills it exactly even where
    // rounding made the two scales differ.
    const RsvgRectangle viewport{0, 0, static_cast<double>(width_), static_cast<double>(height_)};
    if (!handle || !rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        const Owned<GError, g_error_free> owned(error);
        fail("cannot be drawn: {}", error ? error->message : "no reason given");
    }
}

void Raster::paint(const Raster& other, Blend blend) {
    const Surface target = surfaceOf(*this);
    const Surface source = surfaceOf(other);
    const Context context(cairo_create(target.get()));
    cairo_t* cr = context.get();
    // Read from the last call back: source pixels become units, shift by the distance between the
    // boxes, then become target pixels. If the target shows 0 to 10 in 20 pixels and the source 5
    // to 10 in 10, source pixel 4 lands at (2 + 5) * 2 = 14.
    cairo_scale(cr, width_ / box_.width, height_ / box_.height);
    cairo_translate(cr, other.box_.x - box_.x, other.box_.y - box_.y);
    cairo_scale(cr, other.box_.width / other.width_, other.box_.height / other.height_);
    cairo_set_source_surface(cr, source.get(), 0, 0);
    if (blend == Blend::wherePainted) {
        // ATOP keeps the target's alpha, so transparent pixels stay so. Padding repeats the
        // source's edge pixels, so its border does not fade where the grids do not match.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    }
    cairo_paint(cr);
}

void Raster::savePng(const Path& file) {
    if (cairo_surface_write_to_png(surfaceOf(*this).get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        fail("cannot write {}", file.string());
    }
}

}  // namespace sb::bake
