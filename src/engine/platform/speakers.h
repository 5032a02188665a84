#pragma once

#include <memory>

#include "engine/audio/audio_output.h"

namespace sb {

/// The machine's audio device, opened by the first sound. Without one it says so once and stays silent.
std::unique_ptr<AudioOutput> makeSpeakers();

}  // namespace sb
