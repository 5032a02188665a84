#pragma once

#include <string>
#include <variant>

#include "engine/base/geometry.h"
#include "engine/scene/handle.h"

namespace sb {

class Object;

/// An object passed as its place in the scene. A call by name tells it apart from the object itself.
struct Transform {
    Handle<Object> object;
};

/// What a call by name can carry.
using Argument =
    std::variant<std::monostate, int, float, bool, std::string, Color, Handle<Object>, Transform>;

}  // namespace sb
