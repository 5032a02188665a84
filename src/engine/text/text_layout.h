#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace sb {

class DrawList;
class Typeface;

enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 24;  ///< Of an em, in canvas units.
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    float lineSpacing = 1;  ///< A factor on the usual distance between lines.
    bool bold = false;
    bool tags = true;  ///< Off for what the player typed.

    friend constexpr bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// A text broken into lines and measured in canvas units, the same at every output size. It needs the
/// `Fonts` service and must not be drawn once that is gone.
class TextLayout {
public:
    static constexpr float noWrap = std::numeric_limits<float>::infinity();
    /// The height of a line, in ems.
    static constexpr float lineHeight = 1.3f;

    /// A run of characters, counted without tags.
    struct Line {
        int first = 0;
        int end = 0;
        float width = 0;  ///< Without the blanks at its end.
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, float wrapWidth = noWrap);

    /// The width at which nothing would wrap.
    float preferredWidth() const { return preferredWidth_; }
    /// The height of all lines as wrapped. The empty text has one line.
    float preferredHeight() const;
    const std::vector<Line>& lines() const { return lines_; }

    /// The middle of a caret before the character with that index, or after the last one.
    Vec2 caretPosition(int index, const Rect& box) const;

    /// Aligns the text in the box, which it may overflow. The alpha of `color` also fades tagged stretches.
    void draw(DrawList& list, const Rect& box, const Affine& place, Color color) const;

private:
    struct Character {
        char32_t code = 0;
        std::optional<Color> color;
        Typeface* typeface = nullptr;
        unsigned glyph = 0;
        float advance = 0;
        Vec2 offset;
    };

    void shape();
    void breakLines(float wrapWidth);
    float widthOf(int first, int end) const;
    /// The left end of a line, halfway up it.
    Vec2 lineStart(int line, const Rect& box) const;

    TextStyle style_;
    std::vector<Character> characters_;
    std::vector<Line> lines_{Line{}};
    float preferredWidth_ = 0;
};

}  // namespace sb
