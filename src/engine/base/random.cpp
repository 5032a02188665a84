/*
 * Steps one 64-bit state per draw and scrambles it into the result, so the order of draws matters.
 */
#include "engine/base/random.h"

namespace sb {

// SplitMix64.
std::uint64_t Dice::next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

int Dice::range(int low, int high) {
    if (high <= low) return low;
    // Widened first, since the distance between two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

float Dice::between(float low, float high) {
    // The top 24 bits fit a float exactly.
    return low + (high - low) * static_cast<float>(next() >> 40) / (1 << 24);
}

}  // namespace sb
