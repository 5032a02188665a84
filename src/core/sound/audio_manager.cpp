/*
 * Plays music and sound effects through static calls that act on one registered manager, and holds
 * the scene components that create it and choose the music. The manager registers itself on
 * creation and owns a source for music and one for effects; the playing calls do nothing before
 * that. An effect that finds its source busy moves to a temporary one, which the frame update
 * removes once it is quiet. The two volumes are static, so they can be read without a manager.
 */
#include "core/sound/audio_manager.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/preferences.h"

namespace sb {
namespace {

void play(AudioSource& source, const std::string& path, float volume, bool loop) {
    source.stop();
    source.clip = path;
    source.loop = loop;
    source.setVolume(volume);
    source.play();
}

/// Adds the audio manager to its own object when there is none yet.
class addMusicManager final : public Component {
    void onCreate() override {
        if (!audioManager::GetInstance()) object().add<audioManager>();
    }
};

/// Switches the music whenever it is shown, and remembers it for the title screen.
class changeBGAudio final : public Component {
public:
    static void describe(Schema<changeBGAudio>& schema) {
        schema.field("changeMusicPath", &changeBGAudio::changeMusicPath);
    }
    void check(ContentReport& report) const override {
        report.require(audio().hasClip(clip()), "there is no music \"" + clip() + "\"");
    }

private:
    void onStart() override {
        play();
        isInit = true;
    }
    // Does nothing until `onStart` has played the music and set `isInit`; later showings ask for
    // it again here.
    void onEnable() override {
        if (isInit) play();
    }

    std::string clip() const { return "music/" + changeMusicPath; }
    void play() {
        // Stored before the call below, so the choice is remembered even when `PlayMainMuisc`
        // returns early.
        prefs().setString("MainMuisc", clip());
        audioManager::PlayMainMuisc(clip());
    }

    std::string changeMusicPath;
    bool isInit = false;
};

}  // namespace

SB_COMPONENT(audioManager);
SB_COMPONENT(addMusicManager);
SB_COMPONENT(changeBGAudio);

void audioManager::describe(Schema<audioManager>& schema) {
    schema.method("PlaySoundEffect", &PlaySoundEffect);
    schema.method("PlayMainMuisc", &PlayMainMuisc);
    schema.method("StopLoopSoundEffect", &StopLoopSoundEffect);
}

Handle<audioManager> audioManager::GetInstance() {
    if (!instance) log::info("Audio NULLLLLLLLLLLLL");
    return instance;
}

void audioManager::onCreate() {
    music = object().add<AudioSource>();
    effects = object().add<AudioSource>();
    instance = this;
    object().keepAcrossScenes();
}

void audioManager::onFrame() {
    // Removes the component from the object and then its handle from the list.
    TmpAudios.removeIf([](const Handle<AudioSource>& source) {
        if (source->isPlaying()) return false;
        source->remove();
        return true;
    });
}

void audioManager::PlaySoundEffect(const std::string& path) {
    if (!instance || !audio().hasClip(path)) return;
    Handle<AudioSource> source = instance->effects;
    // The new source must be listed in `TmpAudios`, or `onFrame` would not clear it away. Three
    // overlapping sounds use `effects` and two temporary sources.
    if (source->isPlaying()) source = instance->TmpAudios.emplace_back(instance->object().add<AudioSource>());
    play(source, path, Fvol, false);
}

void audioManager::playNamedOrCabinet(const std::string& name) {
    PlaySoundEffect("music/" + (name.empty() ? "guizi" : name));
}

void audioManager::PlaySingleSoundEffect(const std::string& path, bool loop) {
    if (instance) play(instance->effects, path, Fvol, loop);
}

void audioManager::StopLoopSoundEffect() {
    if (!instance) return;
    instance->effects->stop();
    instance->effects->loop = false;
}

void audioManager::PlayMainMuisc(const std::string& path) {
    // Compares with the last path asked for, not with what is sounding, so music stopped through
    // `CLoseAndOpenVol` is resumed there and not by asking for the same path.
    if (!instance || path == instance->PlayingMainAudioName) return;
    instance->PlayingMainAudioName = path;
    play(instance->music, path, Zvol, true);
    // `onCreate` gives the effect source no volume, so the current level is applied here too.
    SetVolume(Fvol, false);
}

// Temporary sources keep the volume they started with; the stored level serves later plays.
void audioManager::SetVolume(float volume, bool IsBGMusic) {
    if (!instance) return;
    (IsBGMusic ? Zvol : Fvol) = volume;
    (IsBGMusic ? instance->music : instance->effects)->setVolume(volume);
}

void audioManager::CLoseAndOpenVol(bool stop, int channel) {
    if (!instance || channel < 0 || channel > 1) return;
    AudioSource& source = channel == 0 ? instance->music : instance->effects;
    stop ? source.stop() : source.play();
}

}  // namespace sb
