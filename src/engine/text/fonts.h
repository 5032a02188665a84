#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/service.h"

namespace sb {

class GlyphAtlas;
class Typeface;

/// The typefaces `fonts/sc` and `fonts/jp`, each the other's fallback, read when first needed. Where the
/// resources hold neither, as in small tests, text still has a plausible size but draws nothing.
class Fonts : public Service<Fonts> {
public:
    Fonts();
    ~Fonts();

    /// Gives the characters that Chinese and Japanese share their Japanese forms, in later layouts.
    void preferJapanese(bool japanese) { japanese_ = japanese; }
    bool prefersJapanese() const { return japanese_; }

    /// Those characters of a tagged text that no typeface has, each once.
    std::string missingGlyphs(std::string_view text);

    /// The typeface that draws a character; null when there is none at all. Western text starts
    /// from the Japanese one, whose quotation marks and apostrophe are not a whole em wide.
    Typeface* typefaceFor(char32_t character, bool western = false);
    GlyphAtlas& atlas() { return *atlas_; }

private:
    Typeface* typeface(bool japanese);

    std::unique_ptr<Typeface> typefaces_[2];
    bool unreadable_[2] = {};  ///< Tried once and failed: said once, and not tried again at every text.
    std::unique_ptr<GlyphAtlas> atlas_;
    bool japanese_ = false;
};

inline Fonts& fonts() {
    return Fonts::current();
}

}  // namespace sb
