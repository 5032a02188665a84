#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace sb {
namespace {

float bounceIn(float t) {
    // Four parabolas, each half as wide as the next, on a line of 2.75 units.
    const float x = (1 - t) * 2.75f;
    const auto hop = [x](float centre, float halfWidth) {
        return halfWidth * halfWidth - (x - centre) * (x - centre);
    };
    return x < 1 ? hop(0, 1) : x < 2 ? hop(1.5f, 0.5f) : x < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

/// A curve that starts slowly. Its "Out" and "InOut" are mirror images of it.
struct Family {
    const char* name;
    float (*in)(float);
};

constexpr float overshoot = 1.70158f;  // A tenth of the way.

// In the order of `Ease`.
constexpr Family families[] = {
    {"Sine", [](float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", [](float t) { return t * t * ((overshoot + 1) * t - overshoot); }},
    {"Bounce", bounceIn},
};

}  // namespace

List<std::string> enumNames(Ease) {
    List<std::string> names{"Linear"};
    for (const Family& family : families) {
        for (const std::string way : {"In", "Out", "InOut"}) names.push_back(way + family.name);
    }
    return names;
}

float eased(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    if (ease == Ease::Linear) return progress;
    const int index = static_cast<int>(ease) - 1;
    const auto in = families[index / 3].in;
    switch (index % 3) {
        case 0: return in(progress);
        case 1: return 1 - in(1 - progress);
        default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

}  // namespace sb
