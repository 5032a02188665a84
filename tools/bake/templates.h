#pragma once

#include "bake/workshop.h"

namespace sb::bake {

/// Copies a template and lists it under all its names. What it says is for the engine to check.
void bakeTemplate(const Source& source, ResourceTree& tree);

/// N for whatever lies under levels/NN/, else 0.
int levelOf(const Source& source);

}  // namespace sb::bake
