#pragma once

#include "engine/resources/sprite.h"
#include "engine/ui/graphic.h"

namespace sb {

/// A font whose characters are cut from one picture.
class BitmapFont final : public Component {
public:
    struct Character {
        int index = 0;
        Vec2 uv;        ///< The top left corner in the picture.
        Vec2 uvSize;    ///< From there, so its height is negative.
        Rect vertices;  ///< From the pen.
        float advance = 0;
    };

    static void describe(Schema<BitmapFont>& schema) { schema.field("sprite", &BitmapFont::sprite); }

    SpriteRef sprite;
    List<Character> characters;
};

/// One line in a bitmap font, from the bottom left of the object. What the font lacks is left out.
class BitmapText final : public Graphic {
public:
    static void describe(Schema<BitmapText>& schema);
    BitmapText() : Graphic(false) {}

    Handle<BitmapFont> font;
    std::string text;

    void draw(DrawList& list, const Affine& place, Color shade) const override;
};

}  // namespace sb
