/*
 * Runs a play-through in a supervised session and turns readings of clock and memory into printed
 * lines. `Samples` gathers readings in a fixed array and ranks a sorted copy of them. What cannot
 * be played, read or ranked goes to `fail` instead of yielding a number.
 */
#include "play/figures.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <vector>

#include "playtest/game/moves.h"
#include "playtest/levels/page_player.h"

namespace sb {

void printFigure(std::string_view name, double value, std::string_view unit, std::string_view target,
                 std::string_view note) {
    fmt::print("{}\t{}\t{}\t{}\t{}\n", name, value, unit, target, note);
}

void inNewGame(const Setup& setup, const std::function<void(Session&)>& play) {
    const bool passed = supervise("benchmark", setup, [&](Session& session) {
        play(session);
        return Outcome::Finished;
    });
    if (!passed) fail("the game could not be played");
}

void playWholeLevel(Session& session, int level) {
    const Walkthrough walkthrough = Walkthrough::read(session.setup, level);
    enterLevel(session.player, level);
    PagePlayer pages(session, walkthrough);
    pages.playUpTo(walkthrough.pages.size());
    pages.leaveByExit();
}

double nowInMilliseconds() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double memoryInMebibytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The + 1 skips the colon after the name; `stod` passes over the blanks and stops at the
        // unit. The kernel counts in units of 1024 bytes.
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    fail("the system does not report {}", field);
}

void Samples::add(double value) {
    if (count_ == capacity) fail("too many samples");
    values_[count_++] = value;
}

double Samples::percentile(int rank) const {
    if (count_ == 0) fail("nothing was measured");
    std::vector<double> sorted(values_, values_ + count_);
    std::sort(sorted.begin(), sorted.end());
    // Rounds the rank up: for 10 samples, rank 95 gives 1049 / 100 = 10, the last. Rank 0 is
    // raised to 1, the smallest.
    return sorted[std::max((count_ * rank + 99) / 100, 1) - 1];
}

}  // namespace sb
