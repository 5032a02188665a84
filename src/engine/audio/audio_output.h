#pragma once

#include <string>

namespace sb {

/// Names one playing of a clip. It is never used again for another.
enum class Voice { None };

/// What makes voices heard. It may be told about a voice that has already ended.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void playSound(Voice voice, const std::string& file, float volume, bool loop) = 0;
    /// Streams the file in place of any other music.
    virtual void playMusic(Voice voice, const std::string& file, float volume, bool loop) = 0;
    virtual void setVolume(Voice voice, float volume) = 0;
    virtual void stop(Voice voice) = 0;
};

}  // namespace sb
