/*
 * Proves that a commit saves a whole frame or nothing of it, by running the storage on a simulated
 * disk that can fail at a chosen step. playFrame changes preferences, saves and user files
 * together, all tied to the frame's number, and frameIn opens the files left behind and checks
 * that they agree on one number. A disk has to outlive its storage, which may still write when it
 * is destroyed.
 */
#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/storage/storage.h"
#include "simulated_disk.h"

namespace sb {
namespace {

using testing::AnyOf;

SaveFile& saveFile(std::string_view name) {
    return savePackage().file(name, deviceIdentifier());
}

/// Touches every kind of file, and replaces one inventory file by the next.
void playFrame(int number) {
    prefs().setInt("frame", number);
    saveFile("progress").setMapEntry("records", "frame", std::to_string(number));
    savePackage().removeFile(fmt::format("inventory{}", number - 1));
    saveFile(fmt::format("inventory{}", number)).setInt("key", 1);
    userFiles().write("/cg/page.png", std::to_string(number));
}

/// The frame that a new start finds, 0 for none, or -1 if the files disagree or one is damaged.
int frameIn(const Files& files) {
    bool whole = true;
    // Must stand before the storage opens the files, so that complaints made on opening are heard.
    // Any log entry counts as damage, whatever its level.
    const log::Listener listener([&](const log::Entry&) { whole = false; });
    DiskState disk(files);
    const Storage storage(SimulatedDisk::on(disk));
    const int frame = prefs().getInt("frame");
    const std::string text = frame ? std::to_string(frame) : "";
    whole &= saveFile("progress").getMap("records")["frame"] == text;
    whole &= userFiles().read("cg/page.png").value_or("") == text;
    // Just the inventory file of this frame may have the key, and for frame 0 none. The tests play
    // no frame beyond 3.
    for (int number = 1; number <= 3; ++number) {
        whole &= saveFile(fmt::format("inventory{}", number)).has("key") == (number == frame);
    }
    return whole ? frame : -1;
}

/// Starts the game on the disk, plays a frame and says whether its commit succeeded.
bool run(DiskState& disk, int frame) {
    Storage storage(SimulatedDisk::on(disk));
    playFrame(frame);
    return storage.commit();
}

Files filesAfterFirstFrame() {
    DiskState disk;
    run(disk, 1);
    return disk.files;
}

/// Cuts the power at each step of the frame's commit in turn, and returns all that this can leave.
std::vector<Files> interruptEachStep(const Files& start, int frame) {
    const int before = frameIn(start);
    std::vector<Files> left;
    for (int step = 0;; ++step) {
        DiskState disk(start);
        // The disk fails from this step on. A failed commit may still leave the new frame, if the
        // cut comes late enough for a restart to finish the work; a successful one must leave it.
        // The loop ends once step lies beyond what the commit needs.
        disk.failFrom = step;
        const bool committed = run(disk, frame);
        for (const Files& files : disk.afterPowerCut()) {
            EXPECT_THAT(frameIn(files), AnyOf(frame, committed ? frame : before)) << "cut at step " << step;
        }
        if (committed) return left;
        left.push_back(disk.files);
    }
}

TEST(Commit, APowerCutAtAnyStepLeavesTheOldFrameOrTheNew) {
    EXPECT_GT(interruptEachStep({}, 1).size(), 10u);
    EXPECT_GT(interruptEachStep(filesAfterFirstFrame(), 2).size(), 10u);
}

TEST(Commit, SoDoesASecondOneWhileTheFirstIsBeingMadeGood) {
    for (const Files& files : interruptEachStep(filesAfterFirstFrame(), 2)) {
        // The leftovers hold frame 1 or 2, so the next one played is 2 or 3.
        interruptEachStep(files, frameIn(files) + 1);
    }
}

TEST(Commit, AnyFailedStepIsMadeGoodByTheNextCommit) {
    for (int step = 0;; ++step) {
        DiskState disk(filesAfterFirstFrame());
        disk.failFrom = step;
        // One step fails and the disk then works again, so the second commit can finish. Once step
        // lies past the commit's last one, the first commit succeeds and the loop ends.
        disk.failures = 1;
        Storage storage(SimulatedDisk::on(disk));
        playFrame(2);
        if (storage.commit()) break;
        EXPECT_EQ(userFiles().read("cg/page.png"), "2");
        EXPECT_TRUE(storage.commit());
        EXPECT_FALSE(disk.files.contains(".journal"));
        EXPECT_EQ(frameIn(disk.synced), 2) << "failed at step " << step;
    }
}

TEST(Commit, AFullDiskIsReportedOnceAndRetriedSparingly) {
    int warnings = 0;
    const log::Listener listener(
        [&](const log::Entry& entry) { warnings += entry.level == log::Level::Warning; });
    DiskState disk;
    disk.failFrom = 0;
    Storage storage(SimulatedDisk::on(disk));
    playFrame(1);
    for (int frame = 0; frame < 1000; ++frame) ASSERT_FALSE(storage.commit());
    EXPECT_EQ(warnings, 1);
    // Fewer than 100 steps in 1000 commits means that most calls leave the failing disk alone.
    // Once the failures end, 61 calls must be enough to include a retry.
    EXPECT_LT(disk.steps, 100);

    disk.failFrom = -1;
    for (int frame = 0; frame <= 60; ++frame) storage.commit();
    EXPECT_EQ(frameIn(disk.synced), 1);
}

TEST(Commit, TheEndOfTheRunSavesWholeFramesOnly) {
    DiskState disk;
    disk.failFrom = 0;
    disk.failures = 1;
    {
        Storage storage(SimulatedDisk::on(disk));
        playFrame(1);
        EXPECT_FALSE(storage.commit());
        playFrame(2);
    }
    // The failed commit had already taken in frame 1, which is saved when the storage goes. Frame
    // 2 was never committed and must not be mixed in.
    EXPECT_EQ(frameIn(disk.synced), 1);
}

TEST(Commit, WritingWhatIsAlreadyThereLeavesTheDiskAlone) {
    DiskState disk(filesAfterFirstFrame());
    Storage storage(SimulatedDisk::on(disk));
    prefs().setInt("frame", 1);
    prefs().remove("missing");
    saveFile("progress").setMapEntry("records", "frame", "1");
    saveFile("inventory1").setInt("key", 1);
    EXPECT_TRUE(storage.commit());
    // The count begins with the disk, so opening the storage must not write either.
    EXPECT_EQ(disk.steps, 0);
}

TEST(Commit, AnUnreadableFileIsKeptEvenIfMovingItFailsAtFirst) {
    for (const std::string name : {"preferences.dat", "progress", "device-id", ".journal"}) {
        for (const bool readFails : {false, true}) {
            SCOPED_TRACE(name);
            Files files = filesAfterFirstFrame();
            // This also creates .journal if the first run left none. files keeps the bytes as the
            // disk received them, to compare with the file moved aside.
            files[name] += readFails ? "" : "damage";
            files[name + ".unreadable"] = "an earlier one";
            DiskState disk(files);
            disk.unreadable = readFails ? name : "";
            disk.failFrom = 0;
            disk.failures = 1;
            EXPECT_TRUE(run(disk, 2));
            EXPECT_EQ(disk.files[name + ".unreadable"], "an earlier one");
            // The plain name is taken by an earlier file, which must not be overwritten, so the
            // next one gets a number.
            EXPECT_EQ(disk.files.at(name + ".unreadable-2"), files[name]);
            EXPECT_EQ(frameIn(disk.files), 2);
        }
    }
}

}  // namespace
}  // namespace sb
