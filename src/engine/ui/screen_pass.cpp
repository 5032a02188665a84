/*
 * Draws the picture again as a grid of triangles over the whole canvas, with the texture
 * coordinates of each corner shifted by the material. A grid is needed because the sway differs
 * from place to place. The object's own placement plays no part.
 */
#include "engine/ui/screen_pass.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/graphics/draw_list.h"

namespace sb {

void Material::describe(RecordSchema<Material>& schema) {
    schema.field("tint", &Material::tint);
    schema.field("wave", &Material::wave);
    schema.field("wavelength", &Material::wavelength);
    schema.field("speed", &Material::speed);
    schema.field("ghost", &Material::ghost);
}

void ScreenPass::check(ContentReport& report) const {
    // `draw` divides by the wavelength.
    report.require(material.wavelength > 0, "needs a wavelength above 0");
}

void ScreenPass::draw(DrawList& list, const Affine&, Color shade) const {
    constexpr int columns = 48;
    constexpr int rows = 28;
    const float strength = shade.a;  // So that fading it brings the effect on gradually.
    const Color tint = mix(Color::white, material.tint, strength);
    // Only the part of a wave matters: 10.6 seconds at speed 0.5 is 5.3 waves, so 0.3. Cutting it
    // down before the cast keeps the motion smooth at large clock times.
    const auto phase = static_cast<float>(std::fmod(gameClock().now() * material.speed, 1.0));
    const auto swing = [&](float along) {
        return rotated({1, 0}, 360 * (along / material.wavelength + phase)).y;
    };

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    const auto addPicture = [&](Vec2 offset, float alpha) {
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column) {
                const Vec2 uv{static_cast<float>(column) / columns, static_cast<float>(row) / rows};
                const Vec2 at = wholeCanvas.min + uv * canvasSize;
                // The offset is subtracted because reading 20 units further left makes the picture
                // appear 20 units further right.
                const Vec2 shift = (material.wave * Vec2{swing(at.y), swing(at.x)} - offset) * strength;
                const int corner = static_cast<int>(vertices.size());
                vertices.push_back(
                    {at, uv + Vec2{shift.x / canvasSize.x, shift.y / canvasSize.y}, tint.withAlpha(alpha)});
                if (row == rows || column == columns) continue;
                // A row has 49 corners, so corner 0 has 49 above it and its cell becomes the
                // triangles 0, 1, 49 and 1, 50, 49.
                const int above = corner + columns + 1;
                indices.insert(indices.end(), {corner, corner + 1, above, corner + 1, above + 1, above});
            }
        }
    };
    addPicture({}, 1);
    if (material.ghost != Vec2{}) addPicture(material.ghost, 0.4f);
    list.pass(vertices, indices);
}

}  // namespace sb
