#pragma once

#include <string>
#include <vector>

namespace sb::bake {

/// Runs a program, without a shell, and returns all that it printed. Throws if it fails.
std::string runProgram(std::vector<std::string> command);

}  // namespace sb::bake
