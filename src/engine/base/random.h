#pragma once

#include <cstdint>
#include <utility>

#include "engine/base/list.h"
#include "engine/base/service.h"

namespace sb {

/// A small generator that gives the same numbers for a seed on every machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    /// From `low` up to but not including `high`; `low` when there is nothing between them.
    int range(int low, int high);
    float between(float low, float high);

    template <class T>
    void shuffle(List<T>& items) {
        for (int i = items.size() - 1; i > 0; --i) std::swap(items[i], items[range(0, i + 1)]);
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

/// The game's one source of chance.
class Random : public Dice, public Service<Random> {
public:
    using Dice::Dice;
};

inline Dice& dice() {
    return Random::current();
}

}  // namespace sb
