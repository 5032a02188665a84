#pragma once

#include <string>

namespace sb {

/// The file or folder of that name in the running program's own folder.
std::string besideExecutable(const std::string& name);

/// Applies the settings to a new engine and asks for the title screen.
void startGame();

}  // namespace sb
