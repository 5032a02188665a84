#include "app/presenter.h"

#include <limits>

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
    // Pictures are read on other threads and only uploaded here, which an animation can afford, as it can
    // the building of one template of a new forecast in each frame.
    window_.readAhead(forecast().pictures(tweens().busy() ? 1 : std::numeric_limits<int>::max()));
}

}  // namespace sb
