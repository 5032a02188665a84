/*
 * Binds lists of buttons to one handler that receives the list index, and reads or sets which
 * entries of a list are shown; bindButtons is bindQuietly with a sound played first.
 */
#include "puzzles/buttons.h"

#include <algorithm>

#include "core/events/click_binding.h"
#include "core/sound/audio_manager.h"

namespace sb {

void bindButtons(const List<Handle<Object>>& buttons, const Callback<int>& pressed) {
    const auto press = [pressed](int index) {
        audioManager::playButtonSound();
        pressed(index);
    };
    bindQuietly(buttons, {pressed.owner().orNull(), press});
}

void bindQuietly(const List<Handle<Object>>& buttons, const Callback<int>& pressed) {
    for (int i = 0; i < buttons.size(); ++i) {
        // `i` is captured by value, so each button keeps its own index after the loop.
        NewEventInterface::AddOnEvent(buttons[i], {pressed.owner().orNull(), [pressed, i] { pressed(i); }});
    }
}

// An empty list counts as all shown.
bool allShown(const List<Handle<Object>>& objects) {
    return std::ranges::all_of(objects, [](const Object& object) { return object.active(); });
}

int firstShown(const List<Handle<Object>>& objects) {
    for (int i = 0; i < objects.size(); ++i) {
        if (objects[i]->active()) return i;
    }
    return -1;
}

void showOnly(const List<Handle<Object>>& pictures, int index) {
    for (int i = 0; i < pictures.size(); ++i) pictures[i]->setActive(i == index);
}

}  // namespace sb
