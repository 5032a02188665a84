#pragma once

#include "bake/workshop.h"

namespace sb::bake {

/// Merges the text sources into the six tables that the game reads, and returns all that those hold.
std::string bakeTextTables(const std::vector<Source>& sources, Workshop& shop);

}  // namespace sb::bake
