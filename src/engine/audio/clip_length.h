#pragma once

#include <optional>
#include <string>

namespace sb {

/// The seconds that a WAV or Ogg Vorbis file lasts, found without decoding it.
std::optional<double> clipLength(const std::string& file);

}  // namespace sb
