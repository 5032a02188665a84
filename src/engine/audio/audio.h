#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_output.h"
#include "engine/base/list.h"
#include "engine/base/service.h"

namespace sb {

/// Plays sounds and music by resource name. What is playing follows from the clock and the clips' lengths,
/// so the game behaves the same with and without a device.
class Audio : public Service<Audio> {
public:
    /// One playing of a clip.
    struct Playing {
        std::string name;
        float volume = 1;
        bool loop = false;
    };

    /// Silent without an output.
    explicit Audio(std::unique_ptr<AudioOutput> output = nullptr);
    ~Audio();

    bool hasClip(const std::string& name) const;
    /// Makes up a clip that is never heard, for tests.
    void addSilentClip(const std::string& name, double seconds);

    /// `Voice::None` when there is no such clip. Sounds overlap freely; a piece of music ends the last one.
    Voice play(const std::string& name, float volume = 1, bool loop = false);
    /// These do nothing to a voice that has ended.
    void stop(Voice voice);
    void setVolume(Voice voice, float volume);
    bool isPlaying(Voice voice) const;

    /// What can be heard now, oldest first.
    List<Playing> playing() const;
    /// Tells of every clip that starts.
    void setListener(std::function<void(const Playing&)> listener) { listener_ = std::move(listener); }

private:
    struct Clip {
        std::string file;
        double seconds = 0;
        bool music = false;
    };
    struct Active {
        Playing what;
        double endsAt = 0;
        bool music = false;

        bool ended() const;
    };

    const Clip* clip(const std::string& name);

    std::unique_ptr<AudioOutput> output_;
    std::map<std::string, Clip> clips_;
    std::map<Voice, Active> voices_;
    std::function<void(const Playing&)> listener_;
    int started_ = 0;
};

inline Audio& audio() {
    return Audio::current();
}

}  // namespace sb
