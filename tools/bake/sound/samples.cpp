/*
 * Measures and edits interleaved samples in place; positions are counted in samples of all
 * channels together.
 */
#include "bake/sound/samples.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"

namespace sb::bake {

// Each 20 dB is a factor of ten: 0 gives 1 and -20 gives 0.1.
float fromDecibels(float level) {
    return std::pow(10.F, level / 20);
}

float Samples::peak() const {
    float peak = 0;
    for (const float value : values) peak = std::max(peak, std::abs(value));
    return peak;
}

float Samples::rms() const {
    double sum = 0;
    for (const float value : values) sum += value * value;
    return values.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(values.size())));
}

void Samples::amplify(float factor) {
    for (float& value : values) value *= factor;
}

void Samples::normalise(float peakLevel) {
    // Anything below 0.0001 counts as silence, which also keeps the division from meeting zero.
    if (peak() < fromDecibels(-80)) fail("the sound is silent");
    amplify(fromDecibels(peakLevel) / peak());
}

void Samples::add(const Samples& other, double startSeconds) {
    // countFor yields whole frames, so the channels stay aligned.
    const size_t start = countFor(startSeconds);
    values.resize(std::max(values.size(), start + other.values.size()));
    for (size_t i = 0; i < other.values.size(); ++i) values[start + i] += other.values[i];
}

// With a count of 4, sample 9 is added to sample 1. The count must be a whole number of frames, or
// the channels would mix.
void Samples::fold(size_t count) {
    for (size_t i = count; i < values.size(); ++i) values[i % count] += values[i];
    values.resize(count);
}

void Samples::trimEnd() {
    // The threshold is relative: about 0.002 of the sound's own peak.
    const float floor = peak() * fromDecibels(-54);
    size_t count = values.size();
    while (count > 0 && std::abs(values[count - 1]) <= floor) --count;
    // Rounds up to a whole frame: in stereo, 5 becomes 6.
    values.resize((count + channels - 1) / channels * channels);

    const size_t fade = std::min(countFor(0.01), values.size() / 2);
    for (size_t i = 0; i < fade; ++i) {
        // Counts back from the end, so the very last sample becomes zero.
        values[values.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

// Averages the channels, so the result cannot exceed the peak of the source.
Samples Samples::mono() const {
    Samples mixed{1, std::vector<float>(values.size() / channels)};
    for (size_t i = 0; i < values.size(); ++i) mixed.values[i / channels] += values[i];
    mixed.amplify(1.F / static_cast<float>(channels));
    return mixed;
}

}  // namespace sb::bake
