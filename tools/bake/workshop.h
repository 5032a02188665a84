#pragma once

#include "bake/cache.h"
#include "bake/problems.h"
#include "bake/resource_tree.h"

namespace sb::bake {

/// A piece of work that can run beside any other.
struct Job {
    std::string place;  ///< Where its faults are reported.
    std::function<void()> run;
};
using Jobs = std::vector<Job>;

/// What all the jobs of one bake share.
struct Workshop {
    Cache cache;
    ResourceTree tree;
    Problems problems;
};

/// Runs the jobs on every core. `progress` hears how many are done, from one thread at a time.
void runJobs(Jobs jobs, Problems& problems, const std::function<void(int done, int total)>& progress = {});

}  // namespace sb::bake
