/*
 * Gathers the large pictures of templates that may soon be opened. `expect` only stores names for
 * an opener; `pictures` later builds a limited number of them, notes their sprites and returns
 * those of all openers in one sorted list. The notes are weak pointers, so a sprite stays in later
 * answers only while something else, such as the returned list, holds it.
 */
#include "engine/ui/forecast.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/scene/templates.h"
#include "engine/ui/image.h"

namespace sb {
namespace {

struct Pictures {
    List<SpriteRef> shown;
    List<SpriteRef> hidden;  ///< Which a component may show as it starts, or a tap later.
};

/// Anything smaller is decoded in well under a millisecond.
constexpr float smallestArea = 160 * 160;

float areaOf(const SpriteRef& sprite) {
    return sprite ? sprite->size().x * sprite->size().y : 0;
}

// An inactive child makes its whole subtree count as hidden, active grandchildren included. The
// active flag of the root itself is not looked at.
void collectPictures(const Object& object, Pictures& found, bool shown = true) {
    for (const auto& component : object.ownedComponents()) {
        const auto* image = dynamic_cast<const Image*>(component.get());
        // An image without a sprite has area 0 and drops out here. One of 200 by 100 is left out
        // too, as 20000 is below 25600.
        if (image && areaOf(image->sprite) >= smallestArea)
            (shown ? found.shown : found.hidden).push_back(image->sprite);
    }
    for (const auto& child : object.ownedChildren()) collectPictures(*child, found, shown && child->active());
}

void largestFirst(List<SpriteRef>& pictures) {
    std::sort(pictures.begin(), pictures.end(), [](auto& a, auto& b) { return areaOf(a) > areaOf(b); });
}

Pictures picturesOf(const List<std::string>& templateNames) {
    Pictures found;
    for (const std::string& name : templateNames) {
        try {
            if (const auto copy = templates().build(name)) collectPictures(*copy, found);
        } catch (const Error&) {
            // One faulty template must not cost the others their pictures.
            continue;
        }
    }
    largestFirst(found.shown);
    largestFirst(found.hidden);
    return found;
}

}  // namespace

List<SpriteRef> largePicturesOf(const Object& object) {
    Pictures found;
    collectPictures(object, found);
    largestFirst(found.shown);
    return found.shown;
}

void Forecast::expect(List<std::string> templateNames, const std::string& opener) {
    const auto known = std::ranges::find(openers_, opener, &Expected::opener);
    if (templateNames.empty()) {
        if (known != openers_.end()) openers_.erase(known);
    } else if (known == openers_.end()) {
        // The new entry replaces the old one whole, so pictures found for the earlier names are
        // forgotten.
        openers_.push_back({opener, std::move(templateNames), {}});
    } else {
        *known = {opener, std::move(templateNames), {}};
    }
}

List<SpriteRef> Forecast::pictures(int templatesToBuild) {
    List<SpriteRef> alive;
    List<bool> hidden;
    const auto add = [&](const List<std::weak_ptr<Sprite>>& pictures, bool isHidden) {
        for (const auto& picture : pictures) {
            SpriteRef sprite = picture.lock();
            if (!sprite) continue;
            const auto known = std::ranges::find(alive, sprite);
            if (known == alive.end()) {
                alive.push_back(std::move(sprite));
                hidden.push_back(isHidden);
            } else if (!isHidden) {
                hidden[known - alive.begin()] = false;
            }
        }
    };
    for (Expected& expected : openers_) {
        // The budget runs on from opener to opener. With 3 to build and openers holding 2 and 4
        // unread names, the first gives 2, the second 1, and 3 names wait. A template that fails
        // uses up budget too and is not tried again.
        const auto built = expected.unread.begin() + std::clamp(templatesToBuild, 0, expected.unread.size());
        const List<std::string> now(expected.unread.begin(), built);
        expected.unread.erase(expected.unread.begin(), built);
        templatesToBuild -= now.size();
        const Pictures found = picturesOf(now);
        for (const SpriteRef& sprite : found.shown) expected.pictures.push_back(sprite);
        for (const SpriteRef& sprite : found.hidden) expected.hiddenPictures.push_back(sprite);
        // This happens while `found` still holds the sprites, as the weak pointers do not.
        add(expected.pictures, false);
    }
    // Hidden ones come after the shown ones of all openers, so a picture that one opener shows and
    // another hides counts as shown.
    for (const Expected& expected : openers_) add(expected.hiddenPictures, true);
    // Of equal size, the first opener's first.
    List<std::tuple<bool, float, int>> order;
    // False sorts before true and the area is negated: a shown 200 by 200 picture precedes a
    // hidden one of 500 by 500.
    for (int i = 0; i < alive.size(); ++i) order.emplace_back(hidden[i], -areaOf(alive[i]), i);
    std::sort(order.begin(), order.end());
    List<SpriteRef> sorted;
    for (const auto& [isHidden, area, index] : order) sorted.push_back(alive[index]);
    return sorted;
}

}  // namespace sb
