/*
 * Cuts two faces of one font collection down to the characters in use, and checks that the font
 * can show a text. `fontJobs` gathers the characters once, then hands back a job per face that
 * takes its font from the shared cache, with `subset` to make the entry, and puts it in the
 * resource tree. `checkGlyphs` stands apart from the jobs and looks characters up in the uncut
 * Chinese face.
 */
#include "bake/text/fonts.h"

#include <hb-subset.h>

#include "engine/base/owned.h"
#include "engine/base/strings.h"

namespace sb::bake {
namespace {

constexpr const char* collection = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr unsigned japaneseFace = 0;
constexpr unsigned chineseFace = 2;

constexpr std::pair<char32_t, char32_t> alwaysKept[] = {
    {0x20, 0x17f},     // Latin
    {0x400, 0x45f},    // Cyrillic
    {0x2010, 0x203b},  // dashes, quotation marks, ellipsis
    {0x3000, 0x30ff},  // CJK punctuation and kana
    {0xff01, 0xff5e},  // full-width forms
};

using Face = Owned<hb_face_t, hb_face_destroy>;
using Blob = Owned<hb_blob_t, hb_blob_destroy>;

Face openFace(unsigned index) {
    const Blob blob(hb_blob_create_from_file_or_fail(collection));
    if (!blob) fail("cannot read {}", collection);
    // The face holds its own reference to the blob, so the local one may be released on return.
    return Face(hb_face_create(blob.get(), index));
}

std::string subset(unsigned index, const std::u32string& characters) {
    const Owned<hb_subset_input_t, hb_subset_input_destroy> input(hb_subset_input_create_or_fail());
    for (const char32_t character : characters)
        hb_set_add(hb_subset_input_unicode_set(input.get()), character);
    // Without the regional and vertical variants, which the game never asks for.
    hb_set_t* features = hb_subset_input_set(input.get(), HB_SUBSET_SETS_LAYOUT_FEATURE_TAG);
    // HarfBuzz fills this set with default features, so it has to be emptied before `kern` goes
    // in.
    hb_set_clear(features);
    hb_set_add(features, HB_TAG('k', 'e', 'r', 'n'));
    // Keeps the shape drawn for a character that the font lacks, which would otherwise come out
    // blank.
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NOTDEF_OUTLINE);

    const Face face(hb_subset_or_fail(openFace(index).get(), input.get()));
    if (!face) fail("cannot be cut down");
    const Blob blob(hb_face_reference_blob(face.get()));
    unsigned size = 0;
    const char* bytes = hb_blob_get_data(blob.get(), &size);
    // Copied with its size, as font data holds zero bytes, and before `blob` lets go of the
    // memory.
    return {bytes, size};
}

}  // namespace

Jobs fontJobs(std::string_view text, Workshop& shop) {
    // One flag per code point up to 0x10FFFF. Characters come out once each and in order, so the
    // cache key depends on which occur and not on how the text is arranged.
    std::vector<bool> used(0x110000);
    for (const char32_t character : decodeUtf8(text)) used[character] = true;
    // Both ends belong to the range, hence the + 1: 0x20 to 0x17f sets 352 flags.
    for (const auto& [first, last] : alwaysKept) std::fill_n(used.begin() + first, last - first + 1, true);
    std::u32string characters;
    // Starting at the space leaves control characters, such as line breaks, out of the fonts.
    for (char32_t character = ' '; character < used.size(); ++character) {
        if (used[character]) characters += character;
    }

    const auto job = [&](const std::string& name, unsigned face) {
        // The job runs after this function has returned, so it copies the name, face and
        // characters. `shop` is only referred to and must outlive the jobs.
        return Job{collection, [=, &shop] {
                       const Path entry = shop.cache.entry(
                           fmt::format("font {} {}", face, encodeUtf8(characters)),
                           [&](const Path& draft) { writeFile(draft / "font", subset(face, characters)); });
                       shop.tree.copy(entry / "font", name + ".otf");
                       shop.tree.list("font", name, name + ".otf", collection);
                   }};
    };
    return {job("fonts/sc", chineseFace), job("fonts/jp", japaneseFace)};
}

void checkGlyphs(std::string_view text) {
    // Opened on the first call and kept for the later ones.
    static const Owned<hb_font_t, hb_font_destroy> font(hb_font_create(openFace(chineseFace).get()));
    for (const char32_t character : decodeUtf8(text)) {
        hb_codepoint_t glyph = 0;
        if (character != '\n' && !hb_font_get_nominal_glyph(font.get(), character, &glyph)) {
            fail("the font has no character U+{:04X}", static_cast<unsigned>(character));
        }
    }
}

}  // namespace sb::bake
