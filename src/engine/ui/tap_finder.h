#pragma once

#include <optional>

#include "engine/ui/stacking.h"

namespace sb {

/// Says where a player could tap, for tools and tests. It holds only until the scene next changes.
class TapFinder {
public:
    TapFinder() { stacking_.refresh(); }

    /// The object that a tap there would click or press; empty when nothing would hear it.
    Handle<Object> receiverAt(Vec2 point) const;
    /// Whether a tap there lands on the object, or on a part of it that has no handler of its own.
    bool reaches(Vec2 point, const Object& object) const;
    /// A point that reaches the object, near its middle if possible. Nothing when it is hidden or covered.
    std::optional<Vec2> pointOn(const Object& object) const;
    /// Everything that a tap can click or press now, from back to front.
    List<Handle<Object>> tappable() const;

private:
    Stacking stacking_;
};

}  // namespace sb
