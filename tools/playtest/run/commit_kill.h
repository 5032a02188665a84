#pragma once

#include <functional>

namespace sb {

/// The steps on the disk of a commit that changes three files.
inline constexpr int stepsOfLargeCommit = 11;

/// Lets the next commit take so many steps on the disk, or all but its last, and then kills the process.
/// `lastWords` hears whether the commit had come far enough to count.
void killInNextCommit(int steps, std::function<void(bool saved)> lastWords);
void spareCommits();

}  // namespace sb
