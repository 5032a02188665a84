#include "scene_ops/relays/animation_end.h"

namespace sb {

SB_COMPONENT(animCB);

}  // namespace sb
