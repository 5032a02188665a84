#include "engine/resources/sprite.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/resources/picture_codec.h"

namespace sb {
namespace {

/// What a damaged picture shows instead: a grey and magenta checker that no finished picture has, so that
/// a damaged backdrop is not mistaken for a black screen.
Pixels placeholder() {
    Pixels checker(2, 2, Rgba{96, 96, 96, 255});
    checker.at(0, 0) = checker.at(1, 1) = Rgba{255, 0, 255, 255};
    return checker;
}

}  // namespace

Sprite::Sprite(Info info, std::string file) : info_(std::move(info)), file_(std::move(file)) {}

Sprite::Sprite(Info info, Pixels pixels) : info_(std::move(info)), pixels_(std::move(pixels)) {}

Sprite::Sprite(Pixels pixels, std::string name)
    : info_{std::move(name), {static_cast<float>(pixels.width()), static_cast<float>(pixels.height())}},
      pixels_(std::move(pixels)) {}

const Pixels& Sprite::pixels() const {
    if (pixels_.empty()) pixels_ = copyOfPixels().pixels;
    return pixels_;
}

DecodedPicture Sprite::copyOfPixels(ReadSize atLeast) const {
    if (!pixels_.empty()) return {pixels_};
    // A damaged file is read and reported once.
    if (!file_.empty() && !damaged_) {
        if (std::optional<DecodedPicture> decoded = decodePictureFile(file_, atLeast))
            return std::move(*decoded);
        log::error("the picture {} cannot be read", file_);
    }
    damaged_ = true;
    return {placeholder()};
}

Pixels& Sprite::edit() {
    pixels();
    ++revision_;
    return pixels_;
}

float Sprite::alphaAt(Vec2 uv) const {
    if (!(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1)) return 0;
    const Pixels& picture = pixels();
    // Its shape is not known, and the checker's would catch taps all over its box.
    if (damaged_) return 0;
    const auto cell = [](float share, int cells) {
        return std::min(static_cast<int>(share * cells), cells - 1);
    };
    return picture.at(cell(uv.x, picture.width()), cell(1 - uv.y, picture.height())).a / 255.0f;
}

}  // namespace sb
