/*
 * Lays out a string in its object's rectangle, shrinking it if asked, and draws it with its edges
 * and caret. Everything that measures or draws goes through layout(), which keeps its result in
 * cache_ until the text or a setting changes. drawEdges reads that cache without filling it, so
 * layout() must run first, as draw() does.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/draw_list.h"
#include "engine/text/fonts.h"
#include "engine/text/markup.h"

namespace sb {
namespace {

// A side of 0 or less sets no limit. The slack forgives rounding: in a room 100 wide, a line of
// 100.4 fits and one of 100.6 does not.
bool fits(const TextLayout& layout, Vec2 room) {
    constexpr float slack = 0.5f;
    const auto tooWide = [&](const TextLayout::Line& line) { return line.width > room.x + slack; };
    if (room.x > 0 && std::ranges::any_of(layout.lines(), tooWide)) return false;
    return room.y <= 0 || layout.preferredHeight() <= room.y + slack;
}

}  // namespace

// The names must keep the order of the enumerators.
List<std::string> enumNames(Align) {
    return {"TopLeft", "Top", "TopRight", "Left", "Centre", "Right", "BottomLeft", "Bottom", "BottomRight"};
}

void Text::describe(Schema<Text>& schema) {
    schema.field("text", &Text::text);
    schema.field("size", &Text::size);
    schema.field("minSize", &Text::minSize);
    schema.field("align", &Text::align);
    schema.field("lineSpacing", &Text::lineSpacing);
    schema.field("bold", &Text::bold);
    schema.field("wrap", &Text::wrap);
    schema.field("tags", &Text::tags);
    schema.field("outline", &Text::outline);
    schema.field("shadow", &Text::shadow);
}

// Whatever affects the layout besides the text must be in here, or a change to it would leave the
// old layout in the cache. Height counts only when shrinking is on, so otherwise a new height
// costs no new layout.
Text::Setting Text::setting() const {
    // The nine values are read as a grid of three columns, row by row: Right is 5, so column 2 and
    // row 1. Reordering Align would break this.
    const int cell = static_cast<int>(align);
    return {.style = {.size = size,
                      .horizontal = static_cast<HorizontalAlign>(cell % 3),
                      .vertical = static_cast<VerticalAlign>(cell / 3),
                      .lineSpacing = lineSpacing,
                      .bold = bold,
                      .tags = tags},
            .room = {object().size.x, minSize > 0 ? object().size.y : 0},
            .minSize = minSize,
            .wrap = wrap,
            .japanese = fonts().prefersJapanese()};
}

const TextLayout& Text::layout() const {
    const Setting now = setting();
    if (cache_ && cache_->setting == now && cache_->text == text) return cache_->layout;

    const float width = wrap && now.room.x > 0 ? now.room.x : TextLayout::noWrap;
    TextStyle style = now.style;
    TextLayout laidOut(text, style, width);
    // Goes down in steps of 1 and ends exactly on minSize: from 24 with a minSize of 21.5 it tries
    // 23, 22 and 21.5. Text that still does not fit stays at minSize.
    while (minSize > 0 && style.size > minSize && !fits(laidOut, now.room)) {
        style.size = std::max(minSize, style.size - 1);
        laidOut = TextLayout(text, style, width);
    }
    // The key holds the size asked for, not the shrunken one, or the comparison above would fail
    // on every call for shrunken text. The size reached is kept beside it for the caret and the
    // edges.
    cache_ = Cache{.text = text, .setting = now, .layout = std::move(laidOut), .size = style.size};
    if (tags && text.find('<') != text.npos) {
        // The copy for the edges has its tags taken out and ignored, so one ink colours it
        // throughout. It shares the final size and width so that its lines fall behind the
        // letters.
        style.tags = false;
        cache_->uncoloured.emplace(withoutTags(text), style, width);
    }
    return cache_->layout;
}

bool Text::overflows() const {
    // Measures against the real height even when minSize is 0, unlike the room in setting().
    return !text.empty() && !fits(layout(), object().size);
}

std::string Text::missingGlyphs() const {
    return fonts().missingGlyphs(text);
}

void Text::draw(DrawList& list, const Affine& place, Color shade) const {
    const TextLayout& laidOut = layout();
    // The edges go first so that the letters cover them.
    drawEdges(list, place, shade.a);
    laidOut.draw(list, area(), place, shade);
    if (caret >= 0) {
        list.quad(nullptr, Rect::around(laidOut.caretPosition(caret, area()), {2, cache_->size}), place,
                  shade);
    }
}

void Text::drawEdges(DrawList& list, const Affine& place, float alpha) const {
    const TextLayout& shape = cache_->uncoloured ? *cache_->uncoloured : cache_->layout;
    const auto stamp = [&](Vec2 offset, Color ink) {
        shape.draw(list, area(), place * Affine{.origin = offset}, ink);
    };
    // A sixteenth of the size reached, but at least 1: size 24 gives 1.5, and size 12 gives 1.
    const float reach = std::max(1.0f, cache_->size / 16);
    if (shadow.a > 0) stamp({reach, -reach * 1.3f}, shadow.withAlpha(shadow.a * alpha));
    if (outline.a > 0) {
        // The stamps pile up, so they must fade faster than the letters to leave no dark ghost.
        const Color ink = outline.withAlpha(outline.a * std::pow(alpha, 4.0f));
        // Eight copies, 45 degrees apart, make a ring around the letters.
        for (float angle = 0; angle < 360; angle += 45) stamp(rotated({reach, 0}, angle), ink);
    }
}

void Text::check(ContentReport& report) const {
    const std::string missing = missingGlyphs();
    report.require(missing.empty(), fmt::format("no font has \"{}\"", missing));
    report.require(!overflows(), fmt::format("\"{}\" does not fit", text));
}

SB_COMPONENT(Text);

}  // namespace sb
