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
    if (input().pointerHeld()) return;
    // A scene starts its components a frame after it is built, and is shown after them: its pictures are
    // read in the meantime, on the reading threads.
    if (scenes().isLoading()) {
        if (const Object* incoming = scenes().incoming()) window_.readAhead(largePicturesOf(*incoming));
        return;
    }
    // Pictures are read on other threads and only uploaded here, which an animation can afford, as it can
    // the building of one template of a new forecast in each frame.
    window_.readAhead(forecast().pictures(tweens().busy() ? 1 : std::numeric_limits<int>::max()));
}

}  // namespace sb
