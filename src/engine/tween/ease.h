#pragma once

#include <string>

#include "engine/base/list.h"

namespace sb {

/// How a change is spread over its time. "In" starts slowly, "Out" ends slowly, "Back" overshoots.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

List<std::string> enumNames(Ease);

/// Exactly 0 up to a progress of 0, and exactly 1 from 1 on.
float eased(Ease ease, float progress);

}  // namespace sb
