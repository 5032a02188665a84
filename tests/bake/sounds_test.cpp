/*
 * Tests the baking of tunes and layered effects by measuring the results. The fixture looks up a
 * baked file in the index and has SoX decode it, if need be after cutting out a stretch, and the
 * tests compare its length, peak or loudness with worked-out values. Faulty sources are checked by
 * their reports instead.
 */
#include <cstring>

#include "bake/sound/process.h"
#include "bake/sound/samples.h"
#include "bake_fixture.h"

namespace sb::bake {
namespace {

const std::string tuneHeader = "X:1\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n%%MIDI program 14\n";

class SoundsTest : public BakeTest {
protected:
    /// A baked sound in one channel, after some SoX effects.
    Samples heard(const std::string& kindAndName, const std::vector<std::string>& effects = {}) const {
        // SoX writes bare 32-bit floats to its output, so the bytes can be copied straight into
        // the samples.
        std::vector<std::string> command{"sox", options.out / listed(kindAndName), "-c", "1", "-t", "f32",
                                         "-"};
        command.insert(command.end(), effects.begin(), effects.end());
        const std::string bytes = runProgram(command);
        Samples sound{1, std::vector<float>(bytes.size() / sizeof(float))};
        std::memcpy(sound.values.data(), bytes.data(), bytes.size());
        return sound;
    }
};

TEST_F(SoundsTest, MusicLoopsAtItsLastBarLineAndRingsOnIntoItsStart) {
    write("sound/air.abc", tuneHeader + "z4 | z2 c z |]");
    bake();
    const Samples music = heard("music music/air");
    // Two bars make 2 s. Whatever rings on after the last bar line must not lengthen the file.
    EXPECT_NEAR(music.values.size(), 2 * sampleRate, sampleRate / 100);
    // The tune opens with a bar of rests, so sound in its first 0.2 s can only be the end of the
    // note carried over.
    EXPECT_GT(heard("music music/air", {"trim", "0", "0.2"}).rms(), music.rms() / 10);
    EXPECT_LT(music.rms(), fromDecibels(-28));
}

TEST_F(SoundsTest, LayersAreMixedAtTheirTimesAndLevels) {
    write("sounds.yaml",
          "knock: {peak: -6, layers: [{synth: 0.2 sine 400}, {synth: 0.2 sine 400, at: 0.5, gain: -12}]}");
    bake();
    // The second layer starts at 0.5 s and lasts 0.2 s, which makes 0.7 s.
    EXPECT_NEAR(heard("sound music/knock").values.size(), 0.7 * sampleRate, 100);
    // A peak of -6 dB is an amplitude of about 0.5. The second layer lies 12 dB lower, a quarter
    // of that, or 0.125.
    EXPECT_NEAR(heard("sound music/knock", {"trim", "0", "0.2"}).peak(), 0.5, 0.03);
    EXPECT_NEAR(heard("sound music/knock", {"trim", "0.5"}).peak(), 0.125, 0.02);
}

TEST_F(SoundsTest, WhatTheToolsWouldSwallowIsReported) {
    expectReported({
        {"a.abc", tuneHeader + "C4 |\nC D E | C4 |]", ":8: Track 0 Bar 1 has 3"},
        {"b.abc", tuneHeader + "z4 | z4 |]", ":1: the sound is silent"},
        {"c.abc", "C D E F", ":2: No tune processed"},
        {"d.sounds.yaml", "d:\n  layers:\n    - synth: 1 sine 400 vol 0", ":3: the sound is silent"},
        {"e.sounds.yaml", "e: {layers: [{synth: 1 sine 400 wobble}]}", ":1: sox failed"},
        {"f.sounds.yaml", "f: {layers: [{synth: sine 400}]}", ":1: synth starts with its length"},
        {"g.sounds.yaml", "g: {layers: [{synth: 1 square 400/200}]}", ":1: only a sine"},
        {"h.sounds.yaml", "h: {layers: [{notes: C}]}", ":1: notes need an instrument"},
        {"i.sounds.yaml", "i: {layers: []}", ":1: the sound is silent"},
    });
}

}  // namespace
}  // namespace sb::bake
