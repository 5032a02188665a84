/*
 * Finds the objects a target means by matching its path against the whole stage, then narrows them
 * to those on show and, if several remain, to those with a point to tap. The rest works out where
 * to tap an object and what area it covers, turning to what lies inside it where the object itself
 * does not serve.
 */
#include "playtest/player/target.h"

#include <algorithm>
#include <cmath>

#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "engine/ui/hotspot.h"
#include "engine/ui/pointer.h"
#include "engine/ui/tap_finder.h"

namespace sb {
namespace {

// A step is a plain name, or a name with a rank from 1 among the siblings that share it: "door#2"
// is the second "door" under its parent.
bool isNamed(const Object& object, const std::string& step) {
    if (!step.starts_with(object.name)) return false;
    if (step.size() == object.name.size()) return true;
    if (step[object.name.size()] != '#' || !object.parent()) return false;
    int rank = 0;
    for (const auto& sibling : object.parent()->ownedChildren()) {
        rank += sibling->name == object.name;
        if (sibling.get() == &object) break;
    }
    return step.substr(object.name.size() + 1) == std::to_string(rank);
}

enum class Fit { No, WithGaps, Exactly };

// Climbs from the object, taking the steps from last to first. On a/b/c, "b/c" fits exactly, since
// what lies above the first step does not matter, and "a/c" fits with a gap at b.
Fit fitOf(const Object& object, const List<std::string>& steps) {
    if (!isNamed(object, steps.back())) return Fit::No;
    Fit fit = Fit::Exactly;
    int step = steps.size() - 2;
    for (Handle<Object> above = object.parent(); above && step >= 0; above = above->parent()) {
        if (isNamed(*above, steps[step]))
            --step;
        else
            fit = Fit::WithGaps;
    }
    return step < 0 ? fit : Fit::No;
}

}  // namespace

List<Handle<Object>> Target::matches() const {
    if (path_.empty()) return object_ ? List<Handle<Object>>{object_} : List<Handle<Object>>{};
    const List<std::string> steps = split(path_, '/');
    List<Handle<Object>> exact;
    List<Handle<Object>> loose;
    for (Object& object : world().stage().subtree()) {
        const Fit fit = fitOf(object, steps);
        if (fit != Fit::No) (fit == Fit::Exactly ? exact : loose).push_back(object);
    }
    // A loose fit counts only where nothing fits exactly, even if the exact ones are hidden.
    return exact.empty() ? loose : exact;
}

List<Handle<Object>> Target::shownMatches() const {
    List<Handle<Object>> found = matches();
    found.removeIf([](const Object& object) { return !isOnShow(object); });
    return found;
}

Handle<Object> Target::meant() const {
    List<Handle<Object>> found = shownMatches();
    // One shown match is meant even if no tap reaches it, so `aimAt` can say why; several that can
    // be tapped mean none.
    if (found.size() > 1) found.removeIf([](const Object& object) { return !pointOn(object); });
    return found.size() == 1 ? found[0] : Handle<Object>();
}

std::string Target::text() const {
    if (point_) return fmt::format("{},{}", point_->x, point_->y);
    return fmt::format("\"{}\"", object_ ? object_->path() : path_.empty() ? "a destroyed object" : path_);
}

bool isOnShow(const Object& object) {
    return object.activeInTree() && std::abs(object.toWorld().determinant()) > 1e-6f;
}

std::optional<Vec2> pointOn(const Object& object) {
    const TapFinder finder;
    const std::optional<Vec2> own = finder.pointOn(object);
    // Something must receive a tap there, or the object have a `Sensor`; otherwise a shown object
    // inside it that handles taps itself is preferred.
    if (own && (finder.receiverAt(*own) || object.get<Sensor>())) return own;
    for (Object& inner : object.subtree()) {
        if (inner == object || !isOnShow(inner)) continue;
        if (receiverOf(inner, Pointer::Click) != inner && receiverOf(inner, Pointer::Down) != inner) continue;
        if (const std::optional<Vec2> point = finder.pointOn(inner)) return point;
    }
    return own;
}

Rect boxAround(const Object& object) {
    Rect box = object.toWorld().bounds(object.rect());
    if (!box.empty()) return box;
    for (const Object& child : object.children()) {
        if (isOnShow(child)) box = united(box, boxAround(child));
    }
    return box;
}

Rect united(const Rect& a, const Rect& b) {
    // An empty box is left out, or its corners would stretch the result.
    if (b.empty()) return a;
    if (a.empty()) return b;
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

std::string pathsOf(const List<Handle<Object>>& objects) {
    std::string text;
    for (const Object& object : objects) text += "\n    " + object.path();
    return text;
}

}  // namespace sb
