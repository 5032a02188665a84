/*
 * Completes an operation when its hot-spot is tapped, or on starting if an earlier tap was saved
 * as pending; both ways go through openGuizi, which checks the prerequisites.
 */
#include "scene_ops/closeups/tap_to_open.h"

#include "core/events/click_binding.h"
#include "core/sound/audio_manager.h"
#include "core/util.h"

namespace sb {

SB_COMPONENT(open_guizi);

void open_guizi::describe(Schema<open_guizi>& schema) {
    schema.field("heidByClickBtn", &open_guizi::heidByClickBtn);
    schema.field("isBtnClick", &open_guizi::isBtnClick);
    schema.field("noNothingToPutOBJ", &open_guizi::noNothingToPutOBJ);
    schema.child("click", &open_guizi::clickBtn);
    schema.method("openGuizi", &open_guizi::openGuizi);
}

void open_guizi::onStart() {
    NewEventInterface::bindTap(clickBtn, {this, &open_guizi::Click}, isBtnClick);
    if (isPending()) openGuizi();
}

void open_guizi::Click(Object& tapped) {
    if (clickBtn == tapped) openGuizi();
}

void open_guizi::openGuizi() {
    if (!GetCanOp()) {
        // A tap refused here must not stay pending, or onStart would try it again the next time.
        clearPending();
        return Util::SetActive(noNothingToPutOBJ, true);
    }
    audioManager::playButtonSound();
    onOpen();
    if (heidByClickBtn) clickBtn->hide();
}

void open_guizi::tapComing(const Object& button) {
    if (clickBtn == button) markPending();
}

}  // namespace sb
