#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/platform/speakers.h"
#include "engine/resources/resources.h"
#include "support/temp_folder.h"

namespace sb {
namespace {

/// Runs with a driver that takes sound and with one that does not exist: the game must not notice.
struct AudioTest : testing::TestWithParam<const char*> {
    AudioTest() { setenv("SDL_AUDIODRIVER", GetParam(), 1); }

    void addTone(ResourceKind kind, const std::string& name, double seconds) {
        const std::string file = folder.path() / name;
        ASSERT_EQ(std::system(
                      fmt::format("sox -n -r 22050 -b 16 -V1 '{}' synth {} sine 440", file, seconds).c_str()),
                  0);
        resources.addFile(kind, name, file);
    }

    TempFolder folder;
    Clock clock;
    Resources resources;
    Audio audio{makeSpeakers()};
    log::Listener listener{
        [](const log::Entry& entry) { EXPECT_EQ(entry.level, log::Level::Info) << entry.message; }};
};

TEST_P(AudioTest, AVoiceLastsAsLongAsItsClip) {
    addTone(ResourceKind::Sound, "click.wav", 0.5);
    addTone(ResourceKind::Sound, "bell.ogg", 2);
    EXPECT_EQ(audio.play("missing"), Voice::None);
    const Voice click = audio.play("click.wav");
    const Voice bell = audio.play("bell.ogg");
    const Voice loop = audio.play("click.wav", 1, true);

    for (const auto& [voice, end] : {std::pair{click, 0.5}, std::pair{bell, 2.0}}) {
        clock.beginFrame(end - 0.01 - clock.realTime());
        EXPECT_TRUE(audio.isPlaying(voice));
        clock.beginFrame(0.02);
        EXPECT_FALSE(audio.isPlaying(voice));
    }
    EXPECT_TRUE(audio.isPlaying(loop));
    audio.stop(loop);
    EXPECT_TRUE(audio.playing().empty());
}

TEST_P(AudioTest, NewMusicEndsTheOldWhoseVoiceThenControlsNothing) {
    addTone(ResourceKind::Music, "theme.ogg", 1);
    const Voice old = audio.play("theme.ogg", 0.4f, true);
    const Voice current = audio.play("theme.ogg", 0.4f, true);
    audio.setVolume(current, 0.2f);
    audio.setVolume(old, 1);
    ASSERT_EQ(audio.playing().size(), 1);
    audio.stop(old);
    EXPECT_EQ(audio.playing()[0].volume, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Drivers, AudioTest, testing::Values("dummy", "absent"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace sb
