#pragma once

#include "bake/files.h"

namespace sb::bake {

inline constexpr int sampleRate = 44100;

/// A stretch of sound: interleaved samples, full scale at 1.
struct Samples {
    int channels = 1;
    std::vector<float> values;

    size_t countFor(double seconds) const { return static_cast<size_t>(seconds * sampleRate) * channels; }
    float peak() const;
    float rms() const;

    void amplify(float factor);
    /// Brings the loudest sample to a level in dB. Silence is an error.
    void normalise(float peakLevel);
    /// Mixes in a sound of as many channels, growing as needed.
    void add(const Samples& other, double startSeconds);
    /// Cuts at `count` samples and mixes the rest into the start, where a loop would play it.
    void fold(size_t count);
    /// Drops the inaudible end, and leaves no click there.
    void trimEnd();
    Samples mono() const;
};

float fromDecibels(float level);

}  // namespace sb::bake
