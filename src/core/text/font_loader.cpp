/*
 * Rebuilds a bitmap font's character table from a text description when the component starts,
 * turning pixel measures into texture coordinates.
 */
#include "engine/resources/resources.h"
#include "engine/text/bitmap_font.h"
#include "engine/ui/bitmap_text.h"

namespace sb {

/// Fills a bitmap font's table of characters from its description.
class MyFont final : public Component {
public:
    static void describe(Schema<MyFont>& schema) {
        schema.field("m_myFont", &MyFont::m_myFont);
        schema.field("m_data", &MyFont::m_data);
    }

private:
    void onStart() override {
        const auto description = resources().text(m_data);
        if (!description) fail("there is no font description \"{}\"", m_data);
        const auto mbFont = BitmapFontDescription::parse(*description);
        // The negative y turns rows counted downwards into coordinates that rise from the bottom.
        // In a 256 by 128 texture, place (64, 32) gives the uv (0.25, 0.75), and `uvSize` gets a
        // negative height.
        const Vec2 perPixel{1 / mbFont.textureSize.x, -1 / mbFont.textureSize.y};

        // Without this, filling the same font again would append every character a second time.
        m_myFont->characters.clear();
        for (const BitmapFontDescription::Glyph& glyph : mbFont.glyphs) {
            // Only the horizontal offset is used, so each glyph stands on y = 0.
            const Vec2 corner{glyph.offset.x, 0};
            m_myFont->characters.push_back({.index = glyph.index,
                                            .uv = Vec2{0, 1} + glyph.place * perPixel,
                                            .uvSize = glyph.size * perPixel,
                                            .vertices = {corner, corner + glyph.size},
                                            .advance = glyph.advance});
        }
    }

    Handle<BitmapFont> m_myFont;
    std::string m_data;  ///< The name of a text resource.
};

SB_COMPONENT(MyFont);

}  // namespace sb
