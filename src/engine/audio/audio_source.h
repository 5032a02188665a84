#pragma once

#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace sb {

/// One channel of sound on an object. It falls silent when the object is hidden or destroyed.
class AudioSource : public Component {
public:
    static void describe(Schema<AudioSource>& schema);

    std::string clip;  ///< A resource name; a missing clip plays nothing.
    bool loop = false;
    bool playOnEnable = false;

    /// From the start, in place of what it was playing.
    void play();
    void stop();
    bool isPlaying() const;

    float volume() const { return volume_; }
    /// Also of what is playing.
    void setVolume(float volume);

    void check(ContentReport& report) const override;

private:
    void onEnable() override;
    void onDisable() override { stop(); }

    float volume_ = 1;
    Voice voice_ = Voice::None;
};

}  // namespace sb
