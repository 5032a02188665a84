/*
 * Picks the typeface for a character by trying the preferred one, then the other, and reads each
 * font file on the first request for it. The search for missing glyphs makes the same choice, so
 * it reports just what neither typeface covers.
 */
#include "engine/text/fonts.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/markup.h"
#include "engine/text/typeface.h"

namespace sb {

Fonts::Fonts() : atlas_(std::make_unique<GlyphAtlas>()) {}

Fonts::~Fonts() = default;

std::string Fonts::missingGlyphs(std::string_view text) {
    std::u32string missing;
    for (const MarkedCharacter& character : parseMarkup(text)) {
        if (character.code < U' ' || missing.find(character.code) != missing.npos) continue;
        const Typeface* best = typefaceFor(character.code);
        if (!best || !best->has(character.code)) missing += character.code;
    }
    return encodeUtf8(missing);
}

Typeface* Fonts::typefaceFor(char32_t character, bool western) {
    const bool japaneseFirst = japanese_ || western;
    Typeface* preferred = typeface(japaneseFirst);
    if (preferred && preferred->has(character)) return preferred;
    Typeface* fallback = typeface(!japaneseFirst);
    // When neither has the character the preferred typeface is still returned, so callers that
    // need certainty must ask has() themselves. Null comes back only if both are absent.
    return !preferred || (fallback && fallback->has(character)) ? fallback : preferred;
}

Typeface* Fonts::typeface(bool japanese) {
    auto& slot = typefaces_[japanese];
    // A file that the resources do not hold leaves unreadable_ false, so it is looked up again
    // next time.
    if (!slot && !unreadable_[japanese]) {
        const auto file = resources().file(ResourceKind::Font, japanese ? "fonts/jp" : "fonts/sc");
        try {
            if (file) slot = std::make_unique<Typeface>(*file);
        } catch (const Error& error) {
            unreadable_[japanese] = true;
            log::error("{}; the texts that need it are left out", error.what());
        }
    }
    return slot.get();
}

}  // namespace sb
