#pragma once

#include "engine/scene/component.h"

namespace sb {

/// Binds a tap on each of the buttons, which sounds and passes the button's place in the list.
void bindButtons(const List<Handle<Object>>& buttons, const Callback<int>& pressed);
/// Shows that entry and hides the rest; an index outside the list hides all.
void showOnly(const List<Handle<Object>>& pictures, int index);

}  // namespace sb
