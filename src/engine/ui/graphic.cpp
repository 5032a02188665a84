/*
 * Registers the fields that every graphic shares and the abstract base.
 */
#include "engine/ui/graphic.h"

namespace sb {

void Graphic::describe(Schema<Graphic>& schema) {
    schema.field("color", &Graphic::color);
    schema.field("hit", &Graphic::hit);
}

SB_COMPONENT_BASE(Graphic);

}  // namespace sb
