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

void Forecast::expect(List<std::string> templateNames, const std::string& opener) {
    const auto known = std::ranges::find(openers_, opener, &Expected::opener);
    if (templateNames.empty()) {
        if (known != openers_.end()) openers_.erase(known);
    } else if (known == openers_.end()) {
        openers_.push_back({opener, std::move(templateNames), {}});
    } else {
        *known = {opener, std::move(templateNames), {}};
    }
}

List<SpriteRef> Forecast::pictures(int templatesToBuild) {
    List<SpriteRef> alive;
    for (Expected& expected : openers_) {
        const auto built = expected.unread.begin() + std::clamp(templatesToBuild, 0, expected.unread.size());
        const List<std::string> now(expected.unread.begin(), built);
        expected.unread.erase(expected.unread.begin(), built);
        templatesToBuild -= now.size();
        for (const SpriteRef& sprite : picturesOf(now)) expected.pictures.push_back(sprite);
        for (const auto& picture : expected.pictures) {
            SpriteRef sprite = picture.lock();
            if (sprite && !alive.contains(sprite)) alive.push_back(std::move(sprite));
        }
    }
    // Of equal size, the first opener's first.
    List<std::pair<float, int>> order;
    for (int i = 0; i < alive.size(); ++i) order.emplace_back(-areaOf(alive[i]), i);
    std::sort(order.begin(), order.end());
    List<SpriteRef> sorted;
    for (const auto& [area, index] : order) sorted.push_back(alive[index]);
    return sorted;
}

}  // namespace sb
