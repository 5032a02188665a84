#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sb {

class AudioSource;

/// One looping music channel and one effect channel. An effect that finds its channel busy gets a source of
/// its own, so that short sounds never cut each other off. Without a manager nothing plays.
class audioManager final : public Component {
public:
    /// Never creates one.
    static Handle<audioManager> GetInstance();

    static void PlaySoundEffect(const std::string& path);
    static void playButtonSound() { PlaySoundEffect("music/btnCommon"); }
    /// "music/" + `name`, or the sound of a cabinet when scene data names none.
    static void playNamedOrCabinet(const std::string& name);
    /// On the effect channel itself, cutting off what plays there.
    static void PlaySingleSoundEffect(const std::string& path, bool loop);
    static void StopLoopSoundEffect();
    /// Music that is already playing does not start again.
    static void PlayMainMuisc(const std::string& path);

    /// For this run only.
    static void SetVolume(float volume, bool IsBGMusic);
    static float GetVolume(bool IsBGMusic) { return IsBGMusic ? Zvol : Fvol; }
    /// Stops or plays channel 0, the music, or 1, the effects.
    static void CLoseAndOpenVol(bool stop, int channel);

    static void describe(Schema<audioManager>& schema);

private:
    void onCreate() override;
    void onFrame() override;

    static inline Handle<audioManager> instance;
    static inline float Zvol = 0.4f;
    static inline float Fvol = 0.6f;

    Handle<AudioSource> music;
    Handle<AudioSource> effects;
    List<Handle<AudioSource>> TmpAudios;
    std::string PlayingMainAudioName;
};

}  // namespace sb
