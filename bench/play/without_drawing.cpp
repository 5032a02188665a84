/*
 * Measures how long a tap takes once the saves have grown large, and how fast whole levels play
 * with no window. The size of the saves is found by playing the first level and scaling up what it
 * wrote. Each play runs in a process of its own, so its results come back through `Shared`
 * objects, and the parent prints the figures.
 */
#include "core/save/save_store.h"
#include "engine/base/clock.h"
#include "engine/resources/resource_file.h"
#include "engine/storage/storage.h"
#include "engine/ui/input.h"
#include "play/figures.h"
#include "playtest/levels/walkthrough.h"

namespace sb {
namespace {

constexpr int pagesOfSixteenLevels = 579;
constexpr int repeats = 5;

std::string savedBytes(const Session& session, std::string_view file) {
    return readResourceFile(fmt::format("{}/{}", session.setup.dataFolder, file)).value_or("");
}

/// How many entries a file holds, and how large it is.
struct Bulk {
    int entries = 0;
    int bytes = 0;
};

struct Saves {
    Bulk records;
    Bulk preferences;
};

Saves savesOf(const Session& session) {
    const SaveFile& store = savePackage().file(SavePackage::defaultFile, deviceIdentifier());
    const std::string preferences = savedBytes(session, "preferences.dat");
    return {{int(store.getMap(SQLiteTT::SQL_TABLE_NAME).size()),
             int(savedBytes(session, SavePackage::defaultFile).size())},
            {int(Preferences::decode(preferences).value().size()), int(preferences.size())}};
}

/// Adds entries of the same mean length, `scale` times as many.
void addLike(Bulk model, double scale, const std::function<void(const std::string&)>& add) {
    // Ten entries at a scale of 2.5 become 25, and a fraction rounds up. With a mean of 40 bytes
    // the number is padded to 32 digits, which makes a key of 36 characters. A mean under 8 would
    // make the width negative; an empty model never reaches the division.
    for (int index = 0; index < model.entries * scale; ++index)
        add(fmt::format("L99_{:0{}}", index, model.bytes / model.entries - 8));
}

}  // namespace

void measureSaves(const Setup& setup) {
    const Shared<Saves> firstLevel;
    inNewGame(setup, [&](Session& session) {
        playWholeLevel(session, 1);
        *firstLevel = savesOf(session);
    });
    // The 1.0 keeps the fraction: 30 pages in level 1 would give 19.3.
    const double scale = 1.0 * pagesOfSixteenLevels / Walkthrough::read(setup, 1).pages.size();

    const Shared<Samples> taps;
    const Shared<Saves> full;
    for (const int level : wholeLevels(setup)) {
        inNewGame(setup, [&](Session& session) {
            addLike(firstLevel->records, scale, [](auto& key) { ad_SQL::GetInstance().AddData(key, "1"); });
            addLike(firstLevel->preferences, scale, [](auto& key) { prefs().setInt(key, 1); });
            // `savesOf` measures the files, so frames run between adding the entries and reading
            // them. The hooks are set later, which keeps these frames out of the samples.
            session.player.runFrames();
            *full = savesOf(session);

            // Only the taps that rewrite the big file count; most others save far less, or nothing.
            std::string before;
            double began = 0;
            session.beforeFrame = [&] {
                if (input().hasPending()) before = savedBytes(session, SavePackage::defaultFile);
                // Read after the file, so that loading it is not timed; `took` is likewise fixed
                // before the file is compared.
                began = nowInMilliseconds();
            };
            session.afterFrame = [&] {
                const double took = nowInMilliseconds() - began;
                if (input().pointerWentUp() && savedBytes(session, SavePackage::defaultFile) != before)
                    taps->add(took);
            };
            playWholeLevel(session, level);
        });
    }
    printFigure(
        "A tap with its durable save after 16 levels, median", taps->percentile(50), "ms", "<= 5",
        fmt::format("{} taps; {} records, {} preferences, {} KB", taps->count(), full->records.entries,
                    full->preferences.entries, (full->records.bytes + full->preferences.bytes) / 1000));
}

void measureWalkthroughs(const Setup& setup) {
    Samples medians;
    for (const int level : wholeLevels(setup)) {
        const Shared<Samples> speeds;
        for (int run = 0; run < repeats; ++run) {
            const double began = nowInMilliseconds();
            inNewGame(setup, [&](Session& session) {
                playWholeLevel(session, level);
                // Game time over real time: 600 s played in 4,000 ms is 150. `began` was read
                // before the process started, so starting it counts too.
                speeds->add(gameClock().realTime() * 1000 / (nowInMilliseconds() - began));
            });
        }
        medians.add(speeds->percentile(50));
    }
    printFigure("The slowest walkthrough without drawing", medians.percentile(0), "x", ">= 100",
                fmt::format("real time; the fastest {:.0f}", medians.percentile(100)));
}

}  // namespace sb
