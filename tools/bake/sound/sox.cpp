/*
 * Runs SoX as a separate program and exchanges raw 32-bit floats with it through files in the
 * scratch folder. synthesise starts from no input and apply from an existing sound; both end in
 * run, which reads the result back. The files have fixed names and are overwritten by each call,
 * so a scratch folder serves one thread at a time.
 */
#include "bake/sound/sox.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>
#include <sstream>

#include "bake/sound/process.h"
#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace sb::bake {
namespace {

using Words = std::vector<std::string>;

/// SoX clips between effects, so they are given a quiet signal.
constexpr int headroom = -24;
constexpr double ringOutSeconds = 4;

// Splits at white space alone; no shell is involved, so quotes are ordinary characters.
Words wordsOf(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

Words operator+(Words first, const Words& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Raw files have no header, so the rate and channels must be spelled out for input and output
// alike.
Words rawFormat(int channels) {
    return {"-t", "f32", "-r", std::to_string(sampleRate), "-c", std::to_string(channels)};
}

// Finds where the arguments of synth end: in "synth 1 sine 440 fade 0.1" that is "fade". Numbers
// and the listed words still belong to synth.
bool startsAnotherEffect(const std::string& word) {
    static const std::set<std::string> synthWords{
        "synth", "sine",   "square",     "triangle",  "sawtooth",  "trapezium",
        "exp",   "noise",  "whitenoise", "tpdfnoise", "pinknoise", "brownnoise",
        "pluck", "create", "mix",        "amod",      "fmod"};
    return word[0] >= 'a' && word[0] <= 'z' && !synthWords.contains(word);
}

void runSox(const Words& arguments) {
    // -R: the same noise at every bake.
    const std::string said = runProgram(Words{"sox", "-R"} + arguments);
    // Any output counts as a fault, so a mere warning stops the sound too.
    if (!said.empty()) fail("{}", trimmed(said));
}

}  // namespace

Samples Sox::synthesise(std::string_view arguments) const {
    Words effects = Words{"synth"} + wordsOf(arguments);
    // Without a length SoX would go on until the disk is full.
    const float seconds = effects.size() > 1 ? parseFloat(effects[1]).value_or(0) : 0;
    if (seconds <= 0 || seconds > 60) fail("synth starts with its length, up to 60 seconds");
    const auto end = std::find_if(effects.begin(), effects.end(), startsAnotherEffect);
    for (auto word = effects.begin() + 1; word != end; ++word) {
        // SoX gives a flat line for it, without a word.
        if (contains(*word, "/") && word[-1] != "sine") fail("only a sine sweeps with \"/\"; use \":\"");
    }
    // Goes right behind the arguments of synth, so that later effects already get the quiet
    // signal: "synth 1 sine 440 gain -24 fade 0.1".
    effects.insert(end, {"gain", std::to_string(headroom)});
    return run({"-r", std::to_string(sampleRate), "-c", "1", "-n"}, 1, effects);
}

Samples Sox::apply(Samples sound, std::string_view effects) const {
    // Without effects the level and length stay as they were; otherwise the caller has to set the
    // level anew.
    if (effects.empty()) return sound;
    sound.normalise(headroom);
    // Appends silence for echoes and reverb to fade into, which SoX would otherwise cut at the end
    // of the input.
    sound.values.resize(sound.values.size() + sound.countFor(ringOutSeconds));
    return run(input(sound), sound.channels, wordsOf(effects));
}

void Sox::saveOgg(const Samples& sound, const Path& file) const {
    runSox(input(sound) + Words{"-t", "ogg", "-C", "4", "--comment", "", file});
}

Words Sox::input(const Samples& sound) const {
    const Path file = scratch_ / "in.raw";
    writeFile(file,
              {reinterpret_cast<const char*>(sound.values.data()), sound.values.size() * sizeof(float)});
    return rawFormat(sound.channels) + Words{file};
}

Samples Sox::run(Words command, int channels, const Words& effects) const {
    const Path file = scratch_ / "out.raw";
    // The order matters to SoX: a format applies to the file named after it, and effects come
    // last.
    runSox(command + rawFormat(channels) + Words{file} + effects);
    const std::string bytes = readFile(file);
    // Effects that cut the sound can leave nothing at all.
    if (bytes.empty()) fail("the sound is empty");
    Samples sound{channels, std::vector<float>(bytes.size() / sizeof(float))};
    std::memcpy(sound.values.data(), bytes.data(), sound.values.size() * sizeof(float));
    return sound;
}

}  // namespace sb::bake
