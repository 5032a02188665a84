#pragma once

#include "bake/workshop.h"

namespace sb::bake {

/// Jobs that cut the fonts down to the characters of `text` and the common alphabets.
Jobs fontJobs(std::string_view text, Workshop& shop);

/// Throws if the fonts cannot show a character of `text`.
void checkGlyphs(std::string_view text);

}  // namespace sb::bake
