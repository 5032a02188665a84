/*
 * Binds three buttons to one handler, which turns the first tap into a yes or a no for the derived
 * dialog. That dialog acts on it in answered() and calls dismiss() to close.
 */
#include "core/save/reset_dialog.h"

#include <utility>

#include "core/events/click_binding.h"
#include "core/sound/audio_manager.h"
#include "core/text/labels.h"

namespace sb {

SB_COMPONENT_BASE(ResetDialog);

void ResetDialog::describe(Schema<ResetDialog>& schema) {
    schema.child("root/close", &ResetDialog::close_btn);
    schema.child("root/quxiao", &ResetDialog::cancel_btn);
    schema.child("root/yes", &ResetDialog::YES_btn);
}

void ResetDialog::open(int questionId) {
    popIn();
    for (Object& button : {close_btn, cancel_btn, YES_btn}) {
        NewEventInterface::AddOnEvent(button, {this, &ResetDialog::Click});
    }
    setLabel(root->find("Text"), questionId);
    setLabel(root->find("Text1"), 9);
    setLabel(YES_btn->find("Text"), 10);
    setLabel(cancel_btn->find("Text"), 11);
}

// Only YES_btn confirms; the close and cancel buttons both answer false.
void ResetDialog::Click(Object& button) {
    // As the dialog shrinks, its confirm button can pass under a second tap on another.
    if (!std::exchange(hasAnswer, true)) answered(YES_btn == button);
}

void ResetDialog::dismiss() {
    audioManager::playButtonSound();
    // Destruction waits for the shrinking to end, so the object still exists when this returns.
    popOut(0.4f);
}

}  // namespace sb
