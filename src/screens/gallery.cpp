/*
 * A derived panel has to call `bindClose` itself, usually as it starts; a tap then plays the
 * button sound and destroys the panel's object.
 */
#include "screens/gallery.h"

#include "core/events/click_binding.h"
#include "core/sound/audio_manager.h"

namespace sb {

SB_COMPONENT_BASE(Gallery);

void Gallery::check(ContentReport& report) const {
    report.require(static_cast<bool>(close), "the panel needs its close button");
}

void Gallery::bindClose() {
    NewEventInterface::AddOnEvent(close, {this, &Gallery::dismiss});
}

void Gallery::dismiss() {
    audioManager::playButtonSound();
    object().destroy();
}

}  // namespace sb
