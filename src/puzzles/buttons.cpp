#include "puzzles/buttons.h"

#include "core/events/click_binding.h"
#include "core/sound/audio_manager.h"

namespace sb {

void bindButtons(const List<Handle<Object>>& buttons, const Callback<int>& pressed) {
    for (int i = 0; i < buttons.size(); ++i) {
        const auto press = [pressed, i] {
            audioManager::playButtonSound();
            pressed(i);
        };
        NewEventInterface::AddOnEvent(buttons[i], {pressed.owner().orNull(), press});
    }
}

void showOnly(const List<Handle<Object>>& pictures, int index) {
    for (int i = 0; i < pictures.size(); ++i) pictures[i]->setActive(i == index);
}

}  // namespace sb
