/*
 * Works out which object would hear a tap by asking the stacking order what lies at a point and
 * then which click or press handler takes the hit. The single-point questions do this directly.
 * The searches build on them: pointOn tries points until reaches accepts one, and tappable keeps
 * the receivers for which pointOn succeeds.
 */
#include "engine/ui/tap_finder.h"

#include "engine/ui/pointer.h"

namespace sb {
namespace {

// Click wins over press unless nothing takes the click, or the press handler lies inside the click
// handler. A pressable knob inside a clickable panel gives the knob; a clickable button inside a
// pressable panel gives the button. The result is empty when neither exists.
Handle<Object> tapReceiverOf(Handle<Object> hit) {
    const Handle<Object> clicked = receiverOf(hit, Pointer::Click);
    const Handle<Object> pressed = receiverOf(hit, Pointer::Down);
    return !clicked || (pressed && pressed->isInside(clicked)) ? pressed : clicked;
}

}  // namespace

Handle<Object> TapFinder::receiverAt(Vec2 point) const {
    return tapReceiverOf(stacking_.hitTest(point));
}

bool TapFinder::reaches(Vec2 point, const Object& object) const {
    const Handle<Object> hit = stacking_.hitTest(point);
    // A sensor counts even when something outside the object is hit first.
    if (!hit || !hit->isInside(object)) return stacking_.sensorsAt(point).contains(&object);
    const Handle<Object> receiver = tapReceiverOf(hit);
    // A child of the object with its own handler takes the tap for itself, so the object must lie
    // inside the receiver. With no receiver at all, landing on the object is enough.
    return !receiver || object.isInside(receiver);
}

std::optional<Vec2> TapFinder::pointOn(const Object& object) const {
    // Ever finer grids over each part of the object, for when only a sliver of it shows.
    for (const int cells : {1, 3, 9, 27}) {
        for (const Stacking::Entry& entry : stacking_.entries()) {
            if (!(entry.catchesTaps() || entry.senses()) || !entry.graphic->object().isInside(object))
                continue;
            const Surroundings& around = entry.surroundings;
            // Cutting the box to the clip first spends the grid on the part that can show.
            const Rect box = around.place.bounds(entry.graphic->area()).intersection(around.clip);
            if (box.empty()) continue;
            const Vec2 step = box.size() / static_cast<float>(cells);
            for (int cell = 0; cell < cells * cells; ++cell) {
                const int row = cell / cells;
                // The half puts each point in the middle of its cell: a box 90 wide in 3 cells
                // gives 15, 45 and 75, and a single cell gives the centre.
                const Vec2 point = box.min + step * Vec2{static_cast<float>(cell % cells) + 0.5f,
                                                         static_cast<float>(row) + 0.5f};
                if (entry.covers(point) && reaches(point, object)) return point;
            }
        }
    }
    return std::nullopt;
}

List<Handle<Object>> TapFinder::tappable() const {
    List<Handle<Object>> found;
    for (const Stacking::Entry& entry : stacking_.entries()) {
        const Handle<Object> receiver =
            entry.catchesTaps() ? tapReceiverOf(entry.graphic->object()) : Handle<Object>();
        if (receiver && !found.contains(receiver)) found.push_back(receiver);
    }
    // Searching after duplicates are gone means one search for each receiver, which matters
    // because a hidden one costs up to 820 points for each of its entries.
    found.removeIf([this](const Object& object) { return !pointOn(object); });
    return found;
}

}  // namespace sb
