#include "engine/ui/image_effects.h"

#include <cmath>
#include <numbers>

namespace sb {

SB_COMPONENT_BASE(ImageEffect);
SB_COMPONENT(Outline);
SB_COMPONENT(Shadow);

void ImageEffect::describe(Schema<ImageEffect>& schema) {
    schema.field("color", &ImageEffect::color);
    schema.field("distance", &ImageEffect::distance);
}

List<Vec2> Outline::offsets() const {
    // Enough for the rim of a corner or a thin part to look round.
    constexpr int copies = 12;
    List<Vec2> ring;
    for (int i = 0; i < copies; ++i) {
        const float turn = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / copies;
        ring.push_back(distance * Vec2{std::cos(turn), std::sin(turn)});
    }
    return ring;
}

void setOutlined(const Object& picture, bool outlined) {
    if (const Handle<Outline> outline = picture.get<Outline>()) outline->setEnabled(outlined);
}

}  // namespace sb
