#pragma once

#include <string>
#include <string_view>

#include "playtest/run/supervisor.h"

// Figures taken from the real game as the playtest tool's player plays it. Each is printed as a line for
// `bench/run`: name, value, unit, target and a note, with tabs between them.

namespace sb {

void measureOpenings(const Setup& setup);
void measureLevelChanges(const Setup& setup);
void measureSaves(const Setup& setup);
void measureWalkthroughs(const Setup& setup);

void printFigure(std::string_view name, double value, std::string_view unit, std::string_view target = {},
                 std::string_view note = {});

/// Starts the game once, in a process of its own. A failure is an `Error`.
void inNewGame(const Setup& setup, const std::function<void(Session&)>& play);
/// From the title screen to the level's exit.
void playWholeLevel(Session& session, int level);

/// On the steady clock.
double nowInMilliseconds();
/// A line of /proc/self/status, such as "VmRSS".
double memoryInMebibytes(std::string_view field);

/// Measurements that can be `Shared` between processes.
class Samples {
public:
    void add(double value);
    int count() const { return count_; }
    /// In the order added.
    double operator[](int index) const { return values_[index]; }
    /// By nearest rank: 50 is the median and 100 the largest.
    double percentile(int rank) const;

private:
    static constexpr int capacity = 20'000;

    double values_[capacity];
    int count_ = 0;
};

}  // namespace sb
