/*
 * Flattens the object tree into a list sorted from back to front. `collect` walks down, passing
 * each child the surroundings its parents have built up, and `refresh` sorts what it gathered.
 * Drawing goes through the list forwards and the hit test backwards, so the graphic seen on top is
 * asked first.
 */
#include "engine/ui/stacking.h"

#include <algorithm>
#include <tuple>

#include "engine/graphics/draw_list.h"
#include "engine/scene/world.h"
#include "engine/ui/hotspot.h"

namespace sb {

bool Stacking::Entry::senses() const {
    // Compares the exact type; a class derived from `Sensor` does not count.
    return typeid(*graphic) == typeid(Sensor);
}

bool Stacking::Entry::covers(Vec2 canvasPoint) const {
    if (!surroundings.clip.contains(canvasPoint)) return false;
    const auto toLocal = surroundings.place.inverse();
    // The clip is in canvas units but the graphic tests its own space. A placement without an
    // inverse covers nothing.
    return toLocal && graphic->covers((*toLocal)(canvasPoint));
}

Stacking& Stacking::refresh() {
    return refresh(world().stage(), {});
}

Stacking& Stacking::refresh(const Object& top, const Affine& place) {
    entries_.clear();
    collect(top, {.place = place});
    const auto behind = [](const Entry& a, const Entry& b) {
        // The place in the tree settles every tie, so the unstable sort below still gives one
        // fixed order.
        return std::tie(a.surroundings.layer, a.rank.band, a.rank.order, a.placeInTree) <
               std::tie(b.surroundings.layer, b.rank.band, b.rank.order, b.placeInTree);
    };
    if (!std::is_sorted(entries_.begin(), entries_.end(), behind)) {
        std::sort(entries_.begin(), entries_.end(), behind);
    }
    return *this;
}

void Stacking::collect(const Object& object, Surroundings surroundings) {
    // All modifiers go before the first graphic, so their order among the components does not
    // decide whether they affect it.
    for (const auto& component : object.ownedComponents()) {
        if (component->role() != Component::Role::Modifier || !component->enabled()) continue;
        static_cast<const Modifier&>(*component).apply(surroundings);
    }
    for (const auto& component : object.ownedComponents()) {
        if (component->role() != Component::Role::Graphic || !component->enabled()) continue;
        const auto& graphic = static_cast<const Graphic&>(*component);
        // The number of entries so far serves as the place in the tree; parents come before
        // children and so lie behind them at equal rank.
        entries_.push_back({&graphic, surroundings, graphic.rank(), entries_.size()});
    }
    for (const auto& child : object.ownedChildren()) {
        if (!child->activeInTree() || child->scale.x == 0 || child->scale.y == 0) continue;
        // A copy for each child keeps one branch's modifiers from reaching its siblings.
        Surroundings inner = surroundings;
        inner.place = surroundings.place * child->toParent();
        collect(*child, inner);
    }
}

void Stacking::draw(DrawList& list) const {
    for (const Entry& entry : entries_) {
        const Graphic& graphic = *entry.graphic;
        Color shade = graphic.color * graphic.tint;
        shade.a *= entry.surroundings.alpha;
        // Written this way round, it also skips an alpha that is not a number.
        if (!(shade.a > 0)) continue;
        if (list.clip() != entry.surroundings.clip) list.setClip(entry.surroundings.clip);
        guarded(graphic, [&] { graphic.draw(list, entry.surroundings.place, shade); });
    }
    // Whatever is added to the list next must not inherit the last clip.
    list.setClip(wholeCanvas);
}

Handle<Object> Stacking::hitTest(Vec2 point) const {
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        if (entry->catchesTaps() && entry->covers(point)) return entry->graphic->object();
    }
    return {};
}

List<Handle<Object>> Stacking::sensorsAt(Vec2 point) const {
    List<Handle<Object>> found;
    for (const Entry& entry : entries_) {
        // `blocksTaps` is not asked, so sensors still answer inside a group that lets taps
        // through.
        if (!entry.graphic->hit && entry.senses() && entry.covers(point))
            found.push_back(entry.graphic->object());
    }
    return found;
}

void drawScene(DrawList& list) {
    // Static, to keep the memory of its entries from one call to the next.
    static Stacking stacking;
    stacking.refresh().draw(list);
}

}  // namespace sb
