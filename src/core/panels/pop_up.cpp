/*
 * Tweens a panel's root open and shut; the end of the shutting tween destroys the object, and
 * onDestroy then clears the modal flag.
 */
#include "core/panels/pop_up.h"

#include <utility>

#include "core/panels/panel_manager.h"
#include "engine/tween/tween.h"

namespace sb {

SB_COMPONENT_BASE(PopUp);

void PopUp::popIn() {
    tween::scale(root, 1, 0.4f).ease(Ease::OutBack);
}

void PopUp::popOut(float seconds) {
    if (std::exchange(leaving, true)) return;
    tween::scale(root, 0, seconds).ease(Ease::InBack).onComplete({&object(), &Object::destroy});
}

void PopUp::makeModal() {
    modal = PanelManager::isUiShow = true;
}

void PopUp::onDestroy() {
    // A pop-up that never called makeModal leaves the shared flag as it is.
    if (modal) PanelManager::isUiShow = false;
}

}  // namespace sb
