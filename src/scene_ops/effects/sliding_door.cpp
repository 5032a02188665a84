/*
 * Plays a sound while the object moves to `end`, waits there and moves back to `start`.
 */
#include "scene_ops/effects/sliding_door.h"

#include "core/sound/audio_manager.h"
#include "engine/tween/tween.h"

namespace sb {

SB_COMPONENT(MenClick);

void MenClick::describe(Schema<MenClick>& schema) {
    schema.field("start", &MenClick::start);
    schema.field("end", &MenClick::end);
    schema.field("time", &MenClick::time);
    schema.field("mask", &MenClick::mask);
    schema.method("openMen", &MenClick::openMen);
}

void MenClick::openMen() {
    audioManager::PlaySoundEffect("music/滑动门");
    // With a time of 2, the object takes 2 seconds out, waits 2.4 and takes 2 back.
    tween::sequence(*this)
        .append(tween::move(object(), end, time))
        .interval(1.2f * time)
        .append(tween::move(object(), start, time));
}

}  // namespace sb
