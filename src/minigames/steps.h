#pragma once

#include <cmath>

// How a thing that is tapped round, or to and fro, counts its steps.

namespace sb {

/// One more step of that many degrees, or 0 where that would make a full turn.
inline int nextTurnStep(int steps, float degrees) {
    return std::abs(degrees * static_cast<float>(steps + 1)) >= 360 ? 0 : steps + 1;
}

/// Runs back and forth over a row of places, and never rests at an end.
struct PingPong {
    int value = 0;
    bool down = false;

    void step(int places) {
        if (value == (down ? 0 : places - 1)) down = !down;
        value += down ? -1 : 1;
    }
};

}  // namespace sb
