#include "app/presenter.h"

#include "engine/scene/scenes.h"
#include "engine/tween/playback.h"
#include "engine/ui/forecast.h"
#include "engine/ui/input.h"
#include "engine/ui/stacking.h"

namespace sb {

void Presenter::paint() {
    picture_.reset(window_.pixelsPerUnit());
    drawScene(picture_);
    window_.present(picture_);
}

void Presenter::readAhead() {
    if (input().pointerHeld() || scenes().isLoading()) return;
    // Pictures are read on other threads and only uploaded here, which an animation can afford; building
    // the templates of a new forecast it cannot.
    if (tweens().busy() && forecast().hasUnread()) return;
    window_.readAhead(forecast().pictures());
}

}  // namespace sb
