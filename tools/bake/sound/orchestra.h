#pragma once

#include <functional>

#include "bake/sound/samples.h"

namespace sb::bake {

struct Performance {
    Samples sound;       ///< In stereo, until the last note has died away.
    size_t written = 0;  ///< How many samples lie before the last bar line.
};

/// Plays a tune in ABC notation on the General MIDI instruments. `placeOf` names a line of it in errors.
Performance perform(const std::string& tune, const Path& scratch,
                    const std::function<std::string(int line)>& placeOf);

}  // namespace sb::bake
