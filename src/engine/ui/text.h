#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace sb {

enum class Align { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };
List<std::string> enumNames(Align);

/// Words, wrapped and aligned in the object's rectangle. They let taps pass.
class Text : public Graphic {
public:
    static void describe(Schema<Text>& schema);
    Text() : Graphic(false) {}

    std::string text;
    float size = 24;
    float minSize = 0;  ///< Above 0, the text shrinks as far as this to fit.
    Align align = Align::Centre;
    float lineSpacing = 1;
    bool bold = false;
    bool wrap = true;
    bool tags = true;  ///< Whether `<color=#rrggbb>` is obeyed.
    Color outline = Color::clear;
    Color shadow = Color::clear;
    int caret = -1;  ///< The character that an input field's caret stands before.

    /// Of the text as it is now, at the object's width.
    float preferredHeight() const { return layout().preferredHeight(); }
    /// The width at which nothing would wrap.
    float preferredWidth() const { return layout().preferredWidth(); }
    /// Whether it runs out of the rectangle. A side of length 0 sets no limit.
    bool overflows() const;
    /// The characters that no font has.
    std::string missingGlyphs() const;
    const TextLayout& layout() const;

    void draw(DrawList& list, const Affine& place, Color shade) const override;
    void check(ContentReport& report) const override;

private:
    /// All but the text that a layout depends on.
    struct Setting {
        TextStyle style;
        Vec2 room;
        float minSize = 0;
        bool wrap = true;
        bool japanese = false;

        friend bool operator==(const Setting&, const Setting&) = default;
    };
    struct Cache {
        std::string text;
        Setting setting;
        TextLayout layout;
        std::optional<TextLayout> uncoloured;  ///< For the edges of a text with coloured stretches.
        float size = 0;
    };

    Setting setting() const;
    void drawEdges(DrawList& list, const Affine& place, float alpha) const;

    mutable std::optional<Cache> cache_;
};

}  // namespace sb
