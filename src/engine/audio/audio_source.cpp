/*
 * Plays one clip at a time by keeping the voice of the latest start and handing it to the audio
 * service. The voice is kept after a stop, since the service ignores one that has ended.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"

namespace sb {

void AudioSource::describe(Schema<AudioSource>& schema) {
    schema.field("clip", &AudioSource::clip);
    schema.field("loop", &AudioSource::loop);
    schema.field("playOnEnable", &AudioSource::playOnEnable);
    schema.field("volume", &AudioSource::volume_);
}

void AudioSource::check(ContentReport& report) const {
    report.require(clip.empty() || audio().hasClip(clip), fmt::format("there is no clip \"{}\"", clip));
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

// A source that is not running is still silenced, but starts nothing.
void AudioSource::play() {
    stop();
    if (running()) voice_ = audio().play(clip, volume_, loop);
}

void AudioSource::stop() {
    audio().stop(voice_);
}

bool AudioSource::isPlaying() const {
    return audio().isPlaying(voice_);
}

void AudioSource::setVolume(float volume) {
    volume_ = volume;
    audio().setVolume(voice_, volume);
}

SB_COMPONENT(AudioSource);

}  // namespace sb
