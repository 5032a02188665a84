#pragma once

#include "bake/workshop.h"

namespace sb::bake {

/// The job that makes a loop of music from an ABC file.
Job musicJob(const Source& source, Workshop& shop);

/// One job for each effect in a file of recipes.
Jobs effectJobs(const Source& source, Workshop& shop);

}  // namespace sb::bake
