#pragma once

#include "engine/scene/object.h"

namespace sb::Util {

/// Shows or hides an object that may not be there.
inline void SetActive(Handle<Object> object, bool state) {
    if (object) object->setActive(state);
}

}  // namespace sb::Util
