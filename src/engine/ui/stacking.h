#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/modifiers.h"

namespace sb {

/// The shown graphics from back to front: the one order that drawing and the hit test share. It holds
/// only until the scene next changes.
class Stacking {
public:
    struct Entry {
        const Graphic* graphic;
        Surroundings surroundings;
        Graphic::Rank rank;
        size_t placeInTree;

        bool catchesTaps() const { return graphic->hit && surroundings.blocksTaps; }
        bool senses() const;
        bool covers(Vec2 canvasPoint) const;
    };

    /// Walks the live scene. The memory of the last walk is used again.
    Stacking& refresh();
    /// Walks one object and what is below it instead, as if it lay at `place`.
    Stacking& refresh(const Object& top, const Affine& place);

    const std::vector<Entry>& entries() const { return entries_; }
    void draw(DrawList& list) const;
    /// The object of the frontmost graphic that catches a tap there.
    Handle<Object> hitTest(Vec2 point) const;
    /// The objects with a `Sensor` there.
    List<Handle<Object>> sensorsAt(Vec2 point) const;

private:
    /// `surroundings` has the object's own placement in it.
    void collect(const Object& object, Surroundings surroundings);

    std::vector<Entry> entries_;
};

/// Adds the live scene to the list.
void drawScene(DrawList& list);

}  // namespace sb
