/*
 * Measures text with HarfBuzz and paints glyphs with FreeType, both reading the same font file, so
 * a glyph number from shape() can be passed to rasterise(). Shaping works in fixed units and
 * yields ems, independent of any pixel size; painting sets the size it needs. Both reuse state
 * kept in Libraries, a buffer and the face's current size, so one Typeface must not be used from
 * two threads at once.
 */
#include "engine/text/typeface.h"

#include <cmath>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "engine/base/error.h"

namespace sb {
namespace {

constexpr int shapingUnitsPerEm = 4096;

constexpr hb_feature_t without(hb_tag_t feature) {
    return {feature, 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

/// Colours, carets and line breaks all count on one glyph for one character, and the choice of typeface
/// already settles the regional forms.
constexpr hb_feature_t plainFeatures[] = {without(HB_TAG('l', 'i', 'g', 'a')),
                                          without(HB_TAG('c', 'c', 'm', 'p')),
                                          without(HB_TAG('l', 'o', 'c', 'l'))};

FT_Pos inSixtyFourths(float pixels) {
    return std::lround(pixels * 64);
}

}  // namespace

struct Typeface::Libraries {
    ~Libraries() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(font);
        // This also closes the face, which therefore has no call of its own.
        FT_Done_FreeType(freetype);
    }

    hb_buffer_t* buffer = hb_buffer_create();
    hb_font_t* font = nullptr;
    FT_Library freetype = nullptr;
    FT_Face face = nullptr;
    // The size last set on the face, in 64ths of a pixel; 0 until the first glyph is painted.
    FT_Pos faceSize = 0;
};

Typeface::Typeface(const std::string& file) : libraries_(std::make_unique<Libraries>()) {
    if (FT_Init_FreeType(&libraries_->freetype) ||
        FT_New_Face(libraries_->freetype, file.c_str(), 0, &libraries_->face)) {
        fail("the font {} cannot be read", file);
    }
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    libraries_->font = hb_font_create(face);
    // The font holds its own reference to the face, and the face to the blob, so the local ones
    // can go.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    hb_font_set_scale(libraries_->font, shapingUnitsPerEm, shapingUnitsPerEm);
}

Typeface::~Typeface() = default;

bool Typeface::has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(libraries_->font, character, &glyph);
}

std::vector<Typeface::ShapedGlyph> Typeface::shape(std::u32string_view text) {
    hb_buffer_t* buffer = libraries_->buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // At this level HarfBuzz does not merge clusters, so each glyph keeps the index of a character
    // it came from, which the loop below uses as its place in the result.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
    for (unsigned i = 0; i < text.size(); ++i) hb_buffer_add(buffer, text[i], i);
    // Of our scripts only Latin and its kin are kerned, and a guess would go by the first letter alone.
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_shape(libraries_->font, buffer, plainFeatures, std::size(plainFeatures));

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    const auto ems = [](hb_position_t units) { return static_cast<float>(units) / shapingUnitsPerEm; };
    std::vector<ShapedGlyph> shaped(text.size());
    // Going backwards lets the first of several glyphs with the same cluster be written last and
    // win. A character left without a glyph keeps the zeros it started with.
    for (unsigned i = count; i-- > 0;) {
        shaped[glyphs[i].cluster] = {glyphs[i].codepoint,
                                     ems(places[i].x_advance),
                                     {ems(places[i].x_offset), ems(places[i].y_offset)}};
    }
    return shaped;
}

Typeface::Coverage Typeface::rasterise(unsigned glyph, float pixelsPerEm, bool bold, float shift) {
    FT_Face face = libraries_->face;
    if (const FT_Pos size = inSixtyFourths(pixelsPerEm); size != libraries_->faceSize) {
        // At 72 dots per inch a point is a pixel, so the size can be given in pixels. On failure
        // faceSize stays as it was, and the next call tries again.
        if (FT_Set_Char_Size(face, 0, size, 72, 72)) return {};
        libraries_->faceSize = size;
    }
    // Light hinting sharpens horizontal strokes and leaves widths alone.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) return {};
    // Embedded bitmaps are refused on loading because the steps below reshape the outline.
    FT_GlyphSlot slot = face->glyph;
    if (bold) {
        // At 100 pixels per em this is 3.5 pixels, or 224 units, across and half that in height.
        const FT_Pos gain = inSixtyFourths(pixelsPerEm * boldGain);
        FT_Outline_EmboldenXY(&slot->outline, gain, gain / 2);
    }
    FT_Outline_Translate(&slot->outline, inSixtyFourths(shift), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT)) return {};

    Coverage coverage{slot->bitmap_left, slot->bitmap_top, static_cast<int>(slot->bitmap.width),
                      static_cast<int>(slot->bitmap.rows)};
    for (int y = 0; y < coverage.height; ++y) {
        // Rows may be padded, so they are found by pitch and copied one by one, leaving values
        // tightly packed.
        const std::uint8_t* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
        coverage.values.insert(coverage.values.end(), row, row + coverage.width);
    }
    return coverage;
}

}  // namespace sb
