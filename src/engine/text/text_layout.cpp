#include "engine/text/text_layout.h"

#include <algorithm>

#include <linebreak.h>

#include "engine/base/strings.h"
#include "engine/text/fonts.h"
#include "engine/text/markup.h"
#include "engine/text/typeface.h"

namespace sb {
namespace {

/// Lets a text fit a box that was sized from its own preferred width.
constexpr float widthTolerance = 0.01f;
/// Our typefaces set the ellipsis halfway up the line. In Western text it comes down by this many ems.
constexpr float ellipsisDrop = 0.32f;
/// The library lets a line start with a small kana or the long-vowel mark; Japanese typesetting does not.
constexpr std::u32string_view neverFirstInLine = U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー";

bool isBlank(char32_t code) {
    return code <= U' ' || code == U'\u3000';
}

bool isHangul(char32_t code) {
    return code >= U'가' && code <= U'힣';
}

/// Has Latin or Cyrillic letters and nothing East Asian.
bool isWestern(std::u32string_view text) {
    const auto letter = [](char32_t code) { return code >= U'A' && code <= U'\u04ff'; };
    const auto eastAsian = [](char32_t code) { return code >= U'\u3000'; };
    return std::any_of(text.begin(), text.end(), letter) && std::none_of(text.begin(), text.end(), eastAsian);
}

/// For each character, whether a line must, may or may not end after it.
std::string breakChances(const std::u32string& text) {
    [[maybe_unused]] static const bool prepared = (init_linebreak(), true);
    std::string chances(text.size(), LINEBREAK_NOBREAK);
    // Under "zh", curly quotes open and close like brackets.
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(),
                         isWestern(text) ? "en" : "zh", chances.data());
    for (std::size_t i = 1; i < text.size(); ++i) {
        const bool insideKoreanWord = isHangul(text[i]) && !isBlank(text[i - 1]);
        if (insideKoreanWord || neverFirstInLine.find(text[i]) != neverFirstInLine.npos)
            chances[i - 1] = LINEBREAK_NOBREAK;
    }
    return chances;
}

/// For want of any font: half an em for alphabets and a whole one for the rest.
std::vector<Typeface::ShapedGlyph> guessShapes(std::u32string_view text) {
    std::vector<Typeface::ShapedGlyph> shaped;
    for (const char32_t code : text) shaped.push_back({.advance = code < U'\u2e80' ? 0.5f : 1});
    return shaped;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, float wrapWidth) : style_(style) {
    if (style.tags) {
        for (const auto& [code, color] : parseMarkup(text)) characters_.push_back({code, color});
    } else {
        for (const char32_t code : decodeUtf8(text)) characters_.push_back({code});
    }
    if (characters_.empty()) return;
    shape();
    breakLines(wrapWidth + widthTolerance);
}

void TextLayout::shape() {
    std::u32string codes;
    for (const Character& character : characters_) codes += std::max(character.code, U' ');
    const bool western = isWestern(codes);
    for (std::size_t i = 0; i < codes.size(); ++i)
        characters_[i].typeface = fonts().typefaceFor(codes[i], western);
    for (std::size_t first = 0, end = 0; first < codes.size(); first = end) {
        Typeface* typeface = characters_[first].typeface;
        while (end < codes.size() && characters_[end].typeface == typeface) ++end;
        const auto run = std::u32string_view(codes).substr(first, end - first);
        const auto shaped = typeface ? typeface->shape(run) : guessShapes(run);
        for (std::size_t i = 0; i < shaped.size(); ++i) {
            Character& character = characters_[first + i];
            const float gain = style_.bold && shaped[i].advance > 0 ? Typeface::boldGain : 0;
            character.glyph = shaped[i].glyph;
            character.advance = (shaped[i].advance + gain) * style_.size;
            character.offset = shaped[i].offset * style_.size;
            if (western && character.code == U'…') character.offset.y -= ellipsisDrop * style_.size;
        }
    }
}

void TextLayout::breakLines(float wrapWidth) {
    std::u32string codes;
    for (const Character& character : characters_) codes += character.code;
    const std::string chances = breakChances(codes);
    const int count = static_cast<int>(codes.size());

    const auto inkWidth = [&](int first, int end) {
        while (end > first && isBlank(codes[end - 1])) --end;
        return widthOf(first, end);
    };
    lines_.clear();
    int paragraph = 0;
    int first = 0;
    int lastChance = 0;
    float width = 0;
    const auto endLine = [&](int end) {
        lines_.push_back({first, end, inkWidth(first, end)});
        first = end;
    };

    for (int i = 0; i <= count; ++i) {
        if (i == count || codes[i] == U'\n') {
            preferredWidth_ = std::max(preferredWidth_, inkWidth(paragraph, i));
            endLine(i);
            paragraph = first = i + 1;
            width = 0;
            continue;
        }
        width += characters_[i].advance;
        while (width > wrapWidth && i > first && !isBlank(codes[i])) {
            // A word that is wider than the box is cut where it runs out.
            endLine(lastChance > first ? lastChance : i);
            width = widthOf(first, i + 1);
        }
        if (chances[i] == LINEBREAK_ALLOWBREAK || chances[i] == LINEBREAK_MUSTBREAK) lastChance = i + 1;
    }
}

float TextLayout::widthOf(int first, int end) const {
    float width = 0;
    for (int i = first; i < end; ++i) width += characters_[i].advance;
    return width;
}

float TextLayout::preferredHeight() const {
    return style_.size * lineHeight * (1 + style_.lineSpacing * static_cast<float>(lines_.size() - 1));
}

Vec2 TextLayout::lineStart(int line, const Rect& box) const {
    // Both enumerations count halves of the spare room.
    const Vec2 share{static_cast<int>(style_.horizontal) / 2.0f, static_cast<int>(style_.vertical) / 2.0f};
    const Vec2 before = (box.size() - Vec2{lines_[line].width, preferredHeight()}) * share;
    return {box.min.x + before.x,
            box.max.y - before.y - style_.size * lineHeight * (0.5f + style_.lineSpacing * line)};
}

Vec2 TextLayout::caretPosition(int index, const Rect& box) const {
    index = std::clamp(index, 0, static_cast<int>(characters_.size()));
    int line = static_cast<int>(lines_.size()) - 1;
    while (lines_[line].first > index) --line;
    return lineStart(line, box) + Vec2{widthOf(lines_[line].first, index), 0};
}

}  // namespace sb
