/*
 * Keeps a table of started voices and works out from the clock and the clips' lengths which ones
 * still sound, so the optional output is told what to do but never asked. Starting a clip looks it
 * up, drops finished voices, records the new one, then tells the output and the listener.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/clip_length.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/resources/resources.h"

namespace sb {

bool Audio::Active::ended() const {
    // Real time, because a device plays on through a stall.
    return !what.loop && gameClock().realTime() >= endsAt;
}

Audio::Audio(std::unique_ptr<AudioOutput> output) : output_(std::move(output)) {}

Audio::~Audio() = default;

bool Audio::hasClip(const std::string& name) const {
    return clips_.contains(name) || resources().has(ResourceKind::Sound, name) ||
           resources().has(ResourceKind::Music, name);
}

void Audio::addSilentClip(const std::string& name, double seconds) {
    clips_[name] = {.seconds = seconds};
}

// A clip with a file is measured once and then kept. An unreadable file is kept as an empty clip,
// so its error is logged once, and an unlooped voice of it has ended as soon as it starts.
const Audio::Clip* Audio::clip(const std::string& name) {
    if (const auto known = clips_.find(name); known != clips_.end()) return &known->second;
    // A name that is both music and a sound counts as music.
    const bool music = resources().has(ResourceKind::Music, name);
    const auto file = resources().file(music ? ResourceKind::Music : ResourceKind::Sound, name);
    if (!file) return nullptr;
    const auto seconds = clipLength(*file);
    if (!seconds) log::error("the sound {} cannot be read", *file);
    return &(clips_[name] = seconds ? Clip{*file, *seconds, music} : Clip{});
}

Voice Audio::play(const std::string& name, float volume, bool loop) {
    const Clip* found = clip(name);
    if (!found) return Voice::None;
    // Old music is only forgotten here; the output replaces it as part of `playMusic`.
    std::erase_if(voices_, [&](const auto& entry) {
        return entry.second.ended() || (found->music && entry.second.music);
    });

    // Counting from 1 keeps ids clear of `Voice::None`, and rising ids make the map's order the
    // order of starting.
    const auto voice = static_cast<Voice>(++started_);
    const Playing what{name, std::clamp(volume, 0.0f, 1.0f), loop};
    voices_[voice] = {what, gameClock().realTime() + found->seconds, found->music};
    if (output_ && !found->file.empty()) {
        if (found->music) {
            output_->playMusic(voice, found->file, what.volume, loop);
        } else {
            output_->playSound(voice, found->file, what.volume, loop);
        }
    }
    if (listener_) listener_(what);
    return voice;
}

void Audio::stop(Voice voice) {
    // The device runs a little behind the clock: a voice that has just ended keeps its tail.
    if (output_ && isPlaying(voice)) output_->stop(voice);
    voices_.erase(voice);
}

void Audio::setVolume(Voice voice, float volume) {
    // Without this test, the lookup below would add an entry for an unknown voice.
    if (!isPlaying(voice)) return;
    volume = std::clamp(volume, 0.0f, 1.0f);
    voices_[voice].what.volume = volume;
    if (output_) output_->setVolume(voice, volume);
}

bool Audio::isPlaying(Voice voice) const {
    const auto found = voices_.find(voice);
    return found != voices_.end() && !found->second.ended();
}

List<Audio::Playing> Audio::playing() const {
    List<Playing> result;
    for (const auto& [voice, active] : voices_) {
        if (!active.ended()) result.push_back(active.what);
    }
    return result;
}

}  // namespace sb
