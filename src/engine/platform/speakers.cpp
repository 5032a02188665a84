/*
 * Plays short sounds on a fixed set of mixer channels and a single piece of music beside them. The
 * first request to play tries to open the device, and later requests use the remembered outcome. A
 * voice is noted against its channel, or as the music's voice, and later calls find it there to
 * change its volume or stop it. Loaded sounds are kept by file name until the end, while each new
 * piece of music replaces the last.
 */
#include "engine/platform/speakers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/log.h"
#include "engine/base/owned.h"

namespace sb {
namespace {

constexpr int sampleRate = 44100;
/// 46 ms. Waking the mixer costs as much as decoding the music, so it is woken no oftener than taps need.
constexpr int samplesPerBuffer = 2048;
constexpr int channelCount = 32;

// Scales 0 to 1 onto the mixer's 0 to 128: 0.5 gives 64.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

/// Plays voices through SDL's mixer.
class Speakers final : public AudioOutput {
public:
    // Sounds and music must be freed while the mixer is still open, so they go here instead of
    // with the other members. The audio system may have started although the device did not open,
    // hence the two flags.
    ~Speakers() override {
        music_.reset();
        sounds_.clear();
        if (open_) Mix_CloseAudio();
        if (started_) {
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    void playSound(Voice voice, const std::string& file, float volume, bool loop) override {
        if (!open()) return;
        // A file that fails to load keeps its null entry, so it is reported once and not tried
        // again.
        auto [entry, isNew] = sounds_.try_emplace(file);
        if (isNew) entry->second.reset(Mix_LoadWAV(file.c_str()));
        if (isNew && !entry->second) reportUnplayable(file);
        // Takes any free channel. With all 32 busy this is -1, and the sound is dropped.
        const int channel = Mix_GroupAvailable(-1);
        if (!entry->second || channel < 0) return;
        channels_[channel] = voice;
        Mix_Volume(channel, mixerVolume(volume));
        Mix_PlayChannel(channel, entry->second.get(), loop ? -1 : 0);
    }

    void playMusic(Voice voice, const std::string& file, float volume, bool loop) override {
        if (!open()) return;
        // Freeing the previous piece stops it, so the old music ends even when the new file cannot
        // be loaded.
        music_.reset(Mix_LoadMUS(file.c_str()));
        musicVoice_ = voice;
        if (!music_) return reportUnplayable(file);
        Mix_VolumeMusic(mixerVolume(volume));
        // Music counts how often it plays, so once is 1; a channel counts repeats, so once is 0.
        Mix_PlayMusic(music_.get(), loop ? -1 : 1);
    }

    void setVolume(Voice voice, float volume) override {
        if (voice == musicVoice_) Mix_VolumeMusic(mixerVolume(volume));
        if (const int channel = channelOf(voice); channel < channelCount)
            Mix_Volume(channel, mixerVolume(volume));
    }

    void stop(Voice voice) override {
        if (voice == musicVoice_) music_.reset();
        if (const int channel = channelOf(voice); channel < channelCount) Mix_HaltChannel(channel);
    }

private:
    bool open() {
        // Only the first call gets past this line; a failed attempt is not repeated.
        if (std::exchange(tried_, true)) return open_;
        started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        open_ = started_ && Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, samplesPerBuffer) == 0;
        if (open_) {
            Mix_AllocateChannels(channelCount);
        } else {
            log::info("no audio device, so the game is silent ({})", SDL_GetError());
        }
        return open_;
    }

    // Gives channelCount when no channel has the voice, so callers compare before using it. A
    // channel keeps its voice after its sound has ended, until another sound takes it.
    int channelOf(Voice voice) const {
        return static_cast<int>(std::find(channels_.begin(), channels_.end(), voice) - channels_.begin());
    }

    static void reportUnplayable(const std::string& file) {
        log::warning("the sound {} cannot be played: {}", file, Mix_GetError());
    }

    bool tried_ = false;
    bool started_ = false;
    bool open_ = false;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> sounds_;
    std::array<Voice, channelCount> channels_{};
    Owned<Mix_Music, Mix_FreeMusic> music_;
    Voice musicVoice_ = Voice::None;
};

}  // namespace

std::unique_ptr<AudioOutput> makeSpeakers() {
    return std::make_unique<Speakers>();
}

}  // namespace sb
