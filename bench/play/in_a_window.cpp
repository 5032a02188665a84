#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ranges>
#include <utility>

#include <fmt/ranges.h>
#include <malloc.h>

#include "app/presenter.h"
#include "engine/base/clock.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input.h"
#include "play/figures.h"
#include "playtest/game/moves.h"
#include "playtest/game/situation.h"
#include "playtest/levels/walkthrough.h"

namespace sb {
namespace {

Setup withSound(Setup setup) {
    setup.audible = true;
    return setup;
}

/// In milliseconds.
struct FrameTime {
    double untilPainted;
    double readingAhead;
};

/// Paints each frame of a session in a real window, as the game's main loop does, and times the whole frame.
class Screen {
public:
    explicit Screen(Session& session, std::function<void(FrameTime)> onFrame = {}) : session_(session) {
        session.beforeFrame = [this] { began_ = nowInMilliseconds(); };
        session.afterFrame = [this, onFrame] {
            window_.takeInput();
            presenter_.paint();
            const double painted = nowInMilliseconds();
            presenter_.readAhead();
            if (onFrame) onFrame({painted - began_, nowInMilliseconds() - painted});
        };
    }
    ~Screen() { session_.beforeFrame = session_.afterFrame = {}; }

    double texturesInMebibytes() const { return static_cast<double>(window_.textureBytes()) / (1 << 20); }

private:
    Session& session_;
    Window window_{{.title = "Seven Bells"}};
    Presenter presenter_{window_};
    double began_ = 0;
};

struct OpeningTimes {
    Samples firstFrame;    ///< The one that handles the tap, builds the panel and paints it.
    Samples levelOfFirst;  ///< The level of each of those.
    Samples slowestFrame;  ///< Of the half second that begins with it.
    Samples readingAhead;  ///< The pauses in which pictures were really uploaded or read.
    Samples peakMemory;
};

/// Follows the frames of a level, and times those that open a view or close-up which had to be built.
class OpeningWatch {
public:
    explicit OpeningWatch(OpeningTimes& times) : times_(times) {}

    void onFrame(FrameTime time) {
        if (time.readingAhead > 1) times_.readingAhead.add(time.readingAhead);
        const double delay = std::exchange(lastReadingAhead_, time.readingAhead);
        const Handle<Object> front = isInLevel(currentLevel()) ? frontPanel() : Handle<Object>();
        tapped_ |= front && input().pointerWentUp();
        if (front && !seen_.contains(front)) {
            seen_.push_back(front);
            finish();
            // The level's first view comes from behind the loading screen, not from a tap.
            if (tapped_) opening_ = front->name;
        }
        if (opening_.empty()) return;
        // Reading ahead holds up the frame after it, so it counts there.
        frames_.push_back(time.untilPainted + delay);
        if (frames_.size() == gameClock().framesPerSecond() / 2) finish();
    }

    void finish() {
        if (opening_.empty()) return;
        times_.firstFrame.add(frames_[0]);
        times_.levelOfFirst.add(currentLevel());
        times_.slowestFrame.add(*std::max_element(frames_.begin(), frames_.end()));
        if (std::getenv("EACH"))
            fmt::print(stderr, "level {} {:12} {:3.0f}\n", currentLevel(), opening_, fmt::join(frames_, " "));
        opening_.clear();
        frames_.clear();
    }

private:
    OpeningTimes& times_;
    List<Handle<Object>> seen_;
    bool tapped_ = false;
    double lastReadingAhead_ = 0;
    std::string opening_;  ///< The panel whose frames are being timed.
    List<double> frames_;
};

void visit(Player& player, int level) {
    enterLevel(player, level);
    calmDown(player);
    leaveLevel(player);
    calmDown(player);
    if (scenes().currentName() == "office") player.tap("title");
}

/// The levels to measure; none is an error, as when the tool runs outside the project's root.
List<int> levelsToVisit(const Setup& setup) {
    List<int> levels = wholeLevels(setup);
    if (levels.empty()) fail("there is no whole level to visit");
    return levels;
}

double heapInMebibytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

}  // namespace

void measureOpenings(const Setup& setup) {
    const Shared<OpeningTimes> times;
    const List<int> levels = levelsToVisit(setup);
    for (const int level : levels) {
        inNewGame(withSound(setup), [&](Session& session) {
            OpeningWatch watch(*times);
            const Screen screen(session, [&](FrameTime time) { watch.onFrame(time); });
            playWholeLevel(session, level);
            watch.finish();
            times->peakMemory.add(memoryInMebibytes("VmHWM"));
        });
    }
    const auto print = [](std::string_view name, const Samples& samples, std::string_view target) {
        printFigure(name, samples.percentile(95), "ms", target,
                    fmt::format("median {:.1f}, worst {:.1f} of {}", samples.percentile(50),
                                samples.percentile(100), samples.count()));
    };
    print("Tap to a new panel's first frame, 95th percentile", times->firstFrame, "<= 33");
    print("  the slowest frame of its first half second", times->slowestFrame, "<= 33");
    print("  uploading what was read ahead, in a pause", times->readingAhead, "");
    // The target holds in every level, so that a few slow ones cannot hide among the quick.
    for (const int level : levels) {
        const auto own = std::make_unique<Samples>();
        for (int i = 0; i < times->firstFrame.count(); ++i) {
            if (times->levelOfFirst[i] == level) own->add(times->firstFrame[i]);
        }
        if (own->count()) print(fmt::format("  the first frame in level {}", level), *own, "<= 33");
    }
    // Each level has a process of its own, so that its peak is its own.
    const Samples& peaks = times->peakMemory;
    const int worst =
        std::ranges::max(std::views::iota(0, peaks.count()), {}, [&](int i) { return peaks[i]; });
    printFigure("Peak resident memory in a level", peaks[worst], "MiB", "<= 250",
                fmt::format("{} levels, the most in level {}", levels.size(), levels[worst]));
    for (int i = 0; i < peaks.count(); ++i)
        printFigure(fmt::format("  in level {}", levels[i]), peaks[i], "MiB");
}

void measureLevelChanges(const Setup& setup) {
    constexpr int changes = 100;
    const List<int> levels = levelsToVisit(setup);
    inNewGame(withSound(setup), [&](Session& session) {
        const Screen screen(session);
        // Two rounds fill the caches. The count then begins and ends after a visit to the first level.
        for (int change = 0; change <= 2 * levels.size(); ++change)
            visit(session.player, levels[change % levels.size()]);
        // The driver keeps the textures in the heap. Which of them the budget holds at a given moment depends
        // on what was drawn last, such as the loading screen's picture, so they are counted apart.
        const double heap = heapInMebibytes();
        const double textures = screen.texturesInMebibytes();
        const double resident = memoryInMebibytes("VmRSS");
        for (int left = changes - 1; left >= 0; --left) visit(session.player, levels[left % levels.size()]);
        const double heapAfter = heapInMebibytes();
        const double texturesAfter = screen.texturesInMebibytes();
        const double residentAfter = memoryInMebibytes("VmRSS");
        printFigure(
            fmt::format("Growth of the heap over {} changes of level", changes),
            (heapAfter - texturesAfter) - (heap - textures), "MiB", "<= 1",
            fmt::format("the textures apart, {:.1f} MiB before and {:.1f} after", textures, texturesAfter));
        printFigure("  with the textures", heapAfter - heap, "MiB", "",
                    fmt::format("{:.1f} MiB before, {:.1f} after", heap, heapAfter));
        printFigure("  resident memory", residentAfter - resident, "MiB", "",
                    fmt::format("{:.1f} MiB before, {:.1f} after", resident, residentAfter));
        printFigure("Peak resident memory over those changes", memoryInMebibytes("VmHWM"), "MiB", "<= 250");
    });
}

}  // namespace sb
