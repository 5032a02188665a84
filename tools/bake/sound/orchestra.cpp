/*
 * Turns a tune in ABC notation into stereo samples. abc2midi writes a MIDI file into the scratch
 * folder, and FluidSynth plays it block by block into a growing vector, first to the last bar line
 * and then on while the notes ring out. Each call has its own synthesiser and player, but the file
 * names are fixed, so calls that run at once need separate scratch folders.
 */
#include "bake/sound/orchestra.h"

#include <cstdio>

#include <fluidsynth.h>

#include "bake/problems.h"
#include "bake/sound/process.h"
#include "engine/base/owned.h"
#include "engine/base/strings.h"

namespace sb::bake {
namespace {

constexpr const char* instruments = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
/// abc2midi ends each track this long after its last bar line.
constexpr int closingTicks = 25;
// The last bar line is found to within one block: 64 frames at 44100 Hz last about 1.5 ms.
constexpr int framesPerBlock = 64;
constexpr double ringOutSeconds = 10;

template <auto destroy, class T>
Owned<T, destroy> own(T* object) {
    if (!object) fail("cannot set up the synthesiser");
    return Owned<T, destroy>(object);
}

Path toMidi(const std::string& tune, const Path& scratch, const std::function<std::string(int)>& placeOf) {
    const Path source = scratch / "tune.abc", midi = scratch / "tune.mid";
    // A file left from an earlier run would pass the test for existence below.
    std::filesystem::remove(midi);
    writeFile(source, tune + "\n");
    // It exits with 0 whatever it finds.
    for (const std::string& said : split(runProgram({"abc2midi", source, "-o", midi}), '\n')) {
        if (!said.starts_with("Error") && !said.starts_with("Warning")) continue;
        int line = 1;
        // Skips the first word and reads the number after "in line-char"; if the text has another
        // form, the line stays 1.
        std::sscanf(said.c_str(), "%*s in line-char %d", &line);
        // With no colon, find returns npos, and adding 1 wraps to 0, so the whole text is kept.
        failAt(placeOf(line), "{}", trimmed(said.substr(said.find(':') + 1)));
    }
    if (!std::filesystem::exists(midi)) failAt(placeOf(1), "no tune here: it needs the lines X: and K:");
    return midi;
}

}  // namespace

Performance perform(const std::string& tune, const Path& scratch,
                    const std::function<std::string(int line)>& placeOf) {
    const Path midi = toMidi(tune, scratch, placeOf);

    // FluidSynth sets up its tables, unguarded, with the first synthesiser.
    static std::mutex setUp;
    std::unique_lock lock(setUp);
    const auto settings = own<delete_fluid_settings>(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
    // Loads only the samples of the instruments that the tune selects, not the whole sound font.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.8);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    const auto synth = own<delete_fluid_synth>(new_fluid_synth(settings.get()));
    // From here on each call touches only its own objects, so tunes can be played in parallel.
    lock.unlock();

    if (fluid_synth_sfload(synth.get(), instruments, 1) == FLUID_FAILED) fail("cannot load {}", instruments);
    // Declared last and so destroyed first: the player uses the synthesiser, which uses the
    // settings.
    const auto player = own<delete_fluid_player>(new_fluid_player(synth.get()));
    fluid_player_add(player.get(), midi.c_str());
    fluid_player_play(player.get());

    Performance performance{{.channels = 2}};
    std::vector<float>& values = performance.sound.values;
    const auto playBlock = [&] {
        values.resize(values.size() + 2 * framesPerBlock);
        // Taken after the resize, which may have moved the values.
        float* block = &values[values.size() - 2 * framesPerBlock];
        // Left goes to the even places and right to the odd ones: offsets 0 and 1, both in steps
        // of 2.
        fluid_synth_write_float(synth.get(), framesPerBlock, block, 0, 2, block, 1, 2);
    };
    // The player reads the file as it plays its first block.
    playBlock();
    const int lastBarLine = fluid_player_get_total_ticks(player.get()) - closingTicks;
    // The status ends the loop if the player stops before it reaches that tick.
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING &&
           fluid_player_get_current_tick(player.get()) < lastBarLine) {
        playBlock();
    }
    // Counts both channels, so it is twice the number of frames.
    performance.written = values.size();
    while (values.size() < performance.written + performance.sound.countFor(ringOutSeconds)) playBlock();
    return performance;
}

}  // namespace sb::bake
