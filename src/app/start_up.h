#pragma once

#include <string>

namespace sb {

/// The file or folder of that name in the running program's own folder.
std::string besideExecutable(const std::string& name);

/// For a program that reads pictures on other threads, as a window does, and is measured by its memory: to
/// be called first in `main`, before any other thread has been started.
void allocateFromOneHeap();

/// Applies the settings to a new engine and asks for the title screen.
void startGame();

}  // namespace sb
