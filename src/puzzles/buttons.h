#pragma once

#include "engine/scene/component.h"

namespace sb {

/// Binds a tap on each of the buttons, which sounds and passes the button's place in the list.
void bindButtons(const List<Handle<Object>>& buttons, const Callback<int>& pressed);
/// The same without the sound.
void bindQuietly(const List<Handle<Object>>& buttons, const Callback<int>& pressed);
bool allShown(const List<Handle<Object>>& objects);
/// The place of the first one that is shown, or -1.
int firstShown(const List<Handle<Object>>& objects);
/// Shows that entry and hides the rest; an index outside the list hides all.
void showOnly(const List<Handle<Object>>& pictures, int index);

}  // namespace sb
