#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"

// A puzzle that comes and goes as a pop-up. Its own graphic, if it has one, dims what lies behind.

namespace sb {

inline void openPopUp(Object& popUp) {
    popUp.scale = {};
    tween::scale(popUp, 1, 0.3f).ease(Ease::OutBack);
    if (const Handle<Graphic> backdrop = popUp.get<Graphic>()) {
        backdrop->color.a = 0;
        tween::fade(*backdrop, 0.7f, 0.5f);
    }
}

inline void closePopUp(Object& popUp) {
    tween::scale(popUp, 0, 0.4f).ease(Ease::InBack).onComplete({&popUp, &Object::hide});
    if (const Handle<Graphic> backdrop = popUp.get<Graphic>()) tween::fade(*backdrop, 0, 0.35f);
}

}  // namespace sb
