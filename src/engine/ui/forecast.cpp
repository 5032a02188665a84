#include "engine/ui/forecast.h"

#include <algorithm>
#include <utility>

#include "engine/scene/templates.h"
#include "engine/ui/image.h"

namespace sb {
namespace {

/// Anything smaller is decoded in well under a millisecond.
constexpr float smallestArea = 160 * 160;

float areaOf(const SpriteRef& sprite) {
    return sprite ? sprite->size().x * sprite->size().y : 0;
}

void collectPictures(const Object& object, List<SpriteRef>& found) {
    for (const auto& component : object.ownedComponents()) {
        const auto* image = dynamic_cast<const Image*>(component.get());
        if (image && areaOf(image->sprite) >= smallestArea) found.push_back(image->sprite);
    }
    for (const auto& child : object.ownedChildren()) {
        if (child->active()) collectPictures(*child, found);
    }
}

List<SpriteRef> picturesOf(const List<std::string>& templateNames) {
    List<SpriteRef> found;
    for (const std::string& name : templateNames) {
        try {
            if (const auto copy = templates().build(name)) collectPictures(*copy, found);
        } catch (const Error&) {
            continue;
        }
    }
    std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return areaOf(a) > areaOf(b); });
    return found;
}

}  // namespace

void Forecast::expect(List<std::string> templateNames) {
    unread_ = std::move(templateNames);
    pictures_.clear();
}

List<SpriteRef> Forecast::pictures() {
    for (const SpriteRef& sprite : picturesOf(std::exchange(unread_, {}))) pictures_.push_back(sprite);
    List<SpriteRef> alive;
    for (const auto& picture : pictures_) {
        if (SpriteRef sprite = picture.lock()) alive.push_back(std::move(sprite));
    }
    return alive;
}

}  // namespace sb
