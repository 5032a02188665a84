#pragma once

#include <string>

#include "engine/scene/object.h"

namespace sb {

/// Shows in each child of a view's mirror of a tied lid ("partsRoot/<key>_parts"), in order, only its child
/// named by that entry of the saved forms ("cut,op,def"). An empty text changes nothing.
void showForms(Object& mirror, const std::string& text);

}  // namespace sb
