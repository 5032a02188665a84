/*
 * Folds the settings of a modifier into the surroundings it is given, so that nested ones add up:
 * a group of alpha 0.5 inside another of 0.5 shows at 0.25.
 */
#include "engine/ui/modifiers.h"

#include <algorithm>

namespace sb {

void Group::describe(Schema<Group>& schema) {
    schema.field("alpha", &Group::alpha);
    schema.field("blocksTaps", &Group::blocksTaps);
}

void Group::apply(Surroundings& surroundings) const {
    surroundings.alpha *= std::clamp(alpha, 0.0f, 1.0f);
    surroundings.blocksTaps &= blocksTaps;
}

void Clip::apply(Surroundings& surroundings) const {
    surroundings.clip = surroundings.clip.intersection(surroundings.place.bounds(object().rect()));
}

SB_COMPONENT(Layer);
SB_COMPONENT(Group);
SB_COMPONENT(Clip);

}  // namespace sb
