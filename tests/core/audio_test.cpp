/*
 * Drives the audioManager and checks it through what the audio engine reports as playing. Effects,
 * background music across scene changes and the case of a destroyed manager are covered.
 */
#include "engine/audio/audio.h"

#include "core/sound/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/preferences.h"
#include "support/game_test.h"

namespace sb {
namespace {

class Sound : public GameTest {
protected:
    std::string playing() {
        std::string clips;
        for (const Audio::Playing& clip : audio().playing())
            clips += fmt::format("{} {};", clip.name, clip.volume);
        return clips;
    }
};

TEST_F(Sound, EffectsOverlapAndLeaveNoSourcesBehind) {
    // "music/none" adds nothing to the list and does not keep the bell after it from sounding.
    for (const char* clip : {"music/door", "music/none", "music/bell"}) audioManager::PlaySoundEffect(clip);
    EXPECT_EQ(playing(), "music/door 0.6;music/bell 0.6;");
    // Fifteen seconds outlast the effects, so that sources made for them would show up as more
    // than two.
    wait(15);
    EXPECT_EQ(audioManager::GetInstance()->object().getAll<AudioSource>().size(), 2);
}

TEST_F(Sound, MusicPlaysOnAcrossScenesAndIsNotStartedTwice) {
    addView(1, "- {name: music, changeBGAudio: {changeMusicPath: below}}");
    audioManager::PlayMainMuisc("music/mainMusic");
    audioManager::SetVolume(0.2f, true);
    enterLevel();
    EXPECT_EQ(playing(), "music/below 0.2;");
    EXPECT_EQ(prefs().getString("MainMuisc"), "music/below");

    // Empties the record that heard() searches. A restart of the music would enter it again,
    // whereas a clip that plays on leaves no new entry.
    forgetSounds();
    reenterLevel();
    audioManager::SetVolume(0.4f, true);
    EXPECT_EQ(playing(), "music/below 0.4;");
    EXPECT_FALSE(heard("music/below"));
}

TEST_F(Sound, WithoutAManagerNothingPlays) {
    // With the manager gone, both calls must return without playing anything.
    audioManager::GetInstance()->object().destroyNow();
    audioManager::PlaySoundEffect("music/door");
    audioManager::PlayMainMuisc("music/below");
    EXPECT_EQ(playing(), "");
}

}  // namespace
}  // namespace sb
