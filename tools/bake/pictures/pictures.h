#pragma once

#include "bake/pictures/svg_file.h"
#include "bake/workshop.h"

namespace sb::bake {

/// One job for each picture of a sheet.
Jobs pictureJobs(const Source& source, const Props& props, Workshop& shop);

/// Writes a PNG of the sheet as the game puts it together, at one pixel a unit. Returns the faults found.
std::vector<std::string> preview(const Path& sheet, const Path& propsFolder, const Path& png);

}  // namespace sb::bake
