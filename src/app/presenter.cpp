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
    if (tweens().busy() || input().pointerHeld() || scenes().isLoading()) return;
    window_.readAhead(forecast().pictures());
}

}  // namespace sb
