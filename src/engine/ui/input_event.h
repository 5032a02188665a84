#pragma once

#include <string>

#include "engine/base/geometry.h"

namespace sb {

/// The keys that do something other than write. Characters arrive as text.
enum class Key { None, Escape, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End };

/// Something that the player did. The pointer is the mouse with its left button, or the first finger.
struct InputEvent {
    enum class Type { PointerDown, PointerUp, PointerMove, PointerLeave, Wheel, KeyDown, KeyUp, Text };

    Type type = Type::PointerMove;
    Vec2 position;        ///< Of the pointer, in canvas units. It may lie outside the canvas.
    Vec2 wheel;           ///< In notches; y is positive away from the player.
    Key key = Key::None;  ///< A held key repeats its `KeyDown`.
    std::string text;     ///< UTF-8.
};

}  // namespace sb
