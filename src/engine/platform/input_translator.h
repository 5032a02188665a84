#pragma once

#include <SDL.h>

#include "engine/base/list.h"
#include "engine/platform/letterbox.h"
#include "engine/ui/input_event.h"

namespace sb {

/// Turns SDL's events into the engine's. SDL reports the first finger as a mouse.
class InputTranslator {
public:
    /// `density` is the number of pixels to one of the points that SDL counts the window in.
    void translate(const SDL_Event& event, const Letterbox& letterbox, float density, List<InputEvent>& out);

private:
    Vec2 pointer_;
};

}  // namespace sb
