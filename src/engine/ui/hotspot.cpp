/*
 * Gives an object without any graphic an invisible one for taps.
 */
#include "engine/ui/hotspot.h"

namespace sb {

void makeTouchable(Object& object) {
    if (!object.get<Graphic>()) object.add<Hotspot>();
}

SB_COMPONENT(Hotspot);
SB_COMPONENT(Sensor);

}  // namespace sb
