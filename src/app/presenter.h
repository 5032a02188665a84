#pragma once

#include "engine/platform/window.h"

namespace sb {

/// Does a frame's work on the window, for the main loop and for the benchmarks that stand in for it.
class Presenter {
public:
    explicit Presenter(Window& window) : window_(window) {}

    /// Shows the scene as the last frame left it.
    void paint();
    /// Gets one picture of the `Forecast` ready, unless the player could notice the delay.
    void readAhead();

private:
    Window& window_;
    DrawList picture_;
};

}  // namespace sb
