/*
 * Runs the storage against a real folder and checks what a later start finds there. The fixture
 * keeps one Storage in an optional; restart() commits it and builds another on the same path, so
 * expectations after it rest on what reached the disk. Tests reach the storage through prefs(),
 * userFiles(), savePackage() and storage(), none of which is handed a Storage, so they are called
 * while one is running. Where files are changed behind its back, the tests build a new Storage
 * before looking at them through it. The StoredFormats tests need no folder and work on encoded
 * strings.
 */
#include "engine/storage/storage.h"

#include <fstream>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/crypto.h"
#include "support/permissions_hold.h"
#include "support/temp_folder.h"

namespace sb {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// For as long as it lives, no file can be opened.
class NoDescriptorsLeft {
public:
    // dup() returns the lowest free number, and closing it frees that number again. With the soft
    // limit set to it, each number below the limit is taken, so the next open fails while files
    // already open go on working. With 0 to 6 open, dup() gives 7, and a limit of 7 allows just 0
    // to 6.
    NoDescriptorsLeft() {
        getrlimit(RLIMIT_NOFILE, &kept_);
        const int lowestFree = dup(0);
        close(lowestFree);
        // The hard limit stays as it was, because an ordinary process that lowers it cannot raise
        // it again, and the destructor has to put the soft limit back.
        const rlimit none{rlim_t(lowestFree), kept_.rlim_max};
        setrlimit(RLIMIT_NOFILE, &none);
    }
    ~NoDescriptorsLeft() { setrlimit(RLIMIT_NOFILE, &kept_); }

private:
    rlimit kept_{};
};

class StorageOnDisk : public testing::Test {
protected:
    // Commits first, so that pending changes are on the disk. emplace() then destroys the old
    // Storage before it builds the new one; that order matters, as a second Storage on a folder in
    // use is refused.
    void restart() {
        EXPECT_TRUE(running->commit());
        running.emplace(path);
    }
    // Asks for the file anew on each call, so that no test holds a reference across a restart.
    static SaveFile& bag() { return savePackage().file("bag", deviceIdentifier()); }
    // A file that is missing or cannot be opened comes back as an empty string, not as an error.
    std::string onDisk(const std::string& name) const {
        std::ifstream file(path / name);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    void putOnDisk(const std::string& name, const std::string& bytes) const {
        std::ofstream(path / name, std::ios::binary) << bytes;
    }
    /// Everything in the folder, links as where they lead.
    static std::map<std::string, std::string> everything(const fs::path& folder) {
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const std::string name = fs::relative(entry.path(), folder);
            // Links are tested first, since is_regular_file() follows them and would list a linked
            // file by its content. The iterator does not enter linked folders by itself. Pipes and
            // plain folders are left out; opening a pipe here could block.
            if (entry.is_symlink()) {
                found[name] = "-> " + fs::read_symlink(entry.path()).string();
            } else if (entry.is_regular_file()) {
                std::ifstream file(entry.path());
                found[name] = {std::istreambuf_iterator<char>(file), {}};
            }
        }
        return found;
    }

    TempFolder temp;
    // Neither "new" nor "saves" exists yet, so the first Storage has to make both.
    fs::path path = temp.path() / "new" / "saves";
    // Declared last, so it is destroyed first: the Storage is gone before the temporary folder it
    // works in.
    std::optional<Storage> running{std::in_place, path};
};

TEST_F(StorageOnDisk, PreferencesKeepTheirTypes) {
    prefs().setInt("level", -7);
    prefs().setFloat("timer", 0.1f);
    // The length of 4 is needed to keep the zero byte; without it the string would end after "a".
    prefs().setString("名前", std::string("a\0\nb", 4));
    prefs().setInt("zero", 0);
    prefs().setInt("gone", 1);
    restart();
    // By now "gone" is in the saved file, so the second restart shows that a removal is saved too,
    // and not merely that an unsaved value vanishes.
    prefs().remove("gone");
    restart();
    EXPECT_EQ(prefs().getInt("level"), -7);
    EXPECT_EQ(prefs().getFloat("timer"), 0.1f);
    EXPECT_EQ(prefs().getString("名前"), std::string("a\0\nb", 4));
    // "timer" holds a float, so asking for an int gives the default and no conversion.
    EXPECT_EQ(prefs().getInt("timer", 5), 5);
    EXPECT_TRUE(prefs().has("zero"));
    EXPECT_FALSE(prefs().has("gone"));
}

TEST_F(StorageOnDisk, SaveFilesKeepValuesAndOrderButShowNeither) {
    for (const char* item : {"rope", "brass_key", "lamp"}) bag().setInt(item, 1);
    // Setting an existing key keeps its place, while removing and setting one again moves it to
    // the end. From rope, brass_key, lamp the order becomes brass_key, lamp, rope, and records
    // follows.
    bag().setInt("brass_key", 3);
    bag().remove("rope");
    bag().setIntSet("rope", {-1, 4});
    bag().setMap("records", {{"a", "1"}, {"b", "2"}});
    bag().setMapEntry("records", "b", "");
    restart();
    EXPECT_THAT(bag().keys(), ElementsAre("brass_key", "lamp", "rope", "records"));
    EXPECT_EQ(bag().getInt("brass_key"), 3);
    // "rope" is a set by now, so reading it as an int falls back to 9.
    EXPECT_EQ(bag().getInt("rope", 9), 9);
    EXPECT_THAT(bag().getIntSet("rope"), ElementsAre(-1, 4));
    EXPECT_EQ(bag().getMap("records"), (SaveFile::StringMap{{"a", "1"}, {"b", ""}}));
    EXPECT_EQ(onDisk("bag").find("brass_key"), std::string::npos);

    // Removing and refilling the file within one commit must leave none of its old keys behind.
    // The removal further down has no write after it, so there the file itself disappears.
    savePackage().removeFile("bag");
    bag().setInt("coin", 1);
    restart();
    EXPECT_THAT(bag().keys(), ElementsAre("coin"));
    savePackage().removeFile("bag");
    restart();
    EXPECT_FALSE(fs::exists(path / "bag"));
}

TEST_F(StorageOnDisk, UserFilesAreRealFilesInsideTheFolder) {
    // Leading slashes are dropped, so the file lands directly in the folder. Each line gets a line
    // feed, the last one too, and reading back does not turn that into an extra empty line.
    userFiles().writeLines("//MyData.txt", {"0", "", "1"});
    userFiles().write("/cg/s1.png", "picture");
    restart();
    EXPECT_EQ(onDisk("MyData.txt"), "0\n\n1\n");
    EXPECT_EQ(onDisk("cg/s1.png"), "picture");
    EXPECT_THAT(userFiles().readLines("MyData.txt"), ElementsAre("0", "", "1"));
    EXPECT_TRUE(userFiles().readLines("missing").empty());

    userFiles().moveAside("/cg/s1.png");
    EXPECT_FALSE(userFiles().exists("/cg/s1.png"));
    EXPECT_EQ(onDisk("cg/s1.png.unreadable"), "picture");

    // Names that are refused for reading as well as writing: nothing left after the slashes, a way
    // up even from within a subfolder, a backslash, a trailing slash, and the journal that the
    // storage keeps for itself.
    for (const char* name : {"", "/", "../x", "cg/../../x", "cg\\x", "cg/", ".journal"}) {
        EXPECT_THROW(userFiles().write(name, ""), Error) << name;
        EXPECT_THROW(userFiles().read(name), Error) << name;
    }
}

TEST_F(StorageOnDisk, TheIdentifierIsPrivateAndBelongsToOneInstall) {
    const std::string identifier = deviceIdentifier();
    restart();
    EXPECT_EQ(deviceIdentifier(), identifier);
    EXPECT_EQ(fs::status(path / "device-id").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Another folder counts as another install and gets an identifier of its own.
    running.emplace(temp.path() / "other");
    EXPECT_NE(deviceIdentifier(), identifier);
}

TEST_F(StorageOnDisk, ASecondCopyIsRefused) {
    EXPECT_THROW(Storage{path}, Error);
    // The refused constructor must not have replaced the running Storage behind storage().
    EXPECT_EQ(&storage(), &*running);
}

TEST_F(StorageOnDisk, AFolderThatCannotBeMadeStillLetsTheGameRun) {
    std::ofstream(temp.path() / "obstacle") << "a file";
    // A regular file stands where a parent folder is needed, so making the folder fails. The
    // constructor still succeeds and the value lives in memory; the failed commit must keep it
    // pending, because the commit in restart() is the one that saves it once the obstacle is gone.
    path = temp.path() / "obstacle" / "saves";
    running.emplace(path);
    bag().setInt("rope", 2);
    EXPECT_FALSE(storage().commit());
    fs::remove(temp.path() / "obstacle");
    restart();
    EXPECT_EQ(bag().getInt("rope"), 2);
}

TEST_F(StorageOnDisk, NoLinkLetsAWriteOrARemovalOutOfTheFolder) {
    const fs::path outside = temp.path() / "outside";
    fs::create_directory(outside);
    std::ofstream(outside / "diary") << "precious";
    std::ofstream(outside / "letter") << "precious";
    // An entry with bytes is a write and one with nullopt is a removal. Followed through the link
    // "cg", these two would overwrite the diary and delete the letter outside.
    const FileChanges crafted{{"cg/diary", "overwritten"}, {"cg/letter", std::nullopt}};
    restart();
    // The journal is sealed with the identifier of the install, so the content of "device-id" is
    // the key that makes the second journal count as its own.
    const std::string key = onDisk("device-id");
    for (const std::string& journal :
         {encodeJournal(crafted, "another install"), encodeJournal(crafted, key)}) {
        // The Storage is closed before the folder is altered; the next one finds the journal when
        // it starts. What the round before left under "cg" and "cg.unreadable" is cleared so that
        // the link can take its place.
        running.reset();
        fs::remove_all(path / "cg");
        fs::remove_all(path / "cg.unreadable");
        fs::create_directory_symlink(outside, path / "cg");
        putOnDisk(".journal", journal);
        running.emplace(path);
        userFiles().write("/cg/s1.png", "page");
        EXPECT_TRUE(storage().commit());
        EXPECT_EQ(everything(outside),
                  (std::map<std::string, std::string>{{"diary", "precious"}, {"letter", "precious"}}));
        EXPECT_EQ(onDisk("cg/s1.png"), "page");
        // The link itself was moved aside and a real folder made in its place.
        EXPECT_TRUE(fs::is_symlink(path / "cg.unreadable"));
    }
    // Of the two, only the journal of this install was played, and inside the folder.
    EXPECT_EQ(onDisk("cg/diary"), "overwritten");
    EXPECT_TRUE(fs::exists(path / ".journal.unreadable"));
}

TEST_F(StorageOnDisk, AFileThatCannotBeOpenedIsLeftAsItIsAndNothingIsSaved) {
    bag().setInt("rope", 2);
    prefs().setInt("level", 3);
    restart();
    const auto before = everything(path);
    // Expects a Storage that has just failed to read a file. Changes are accepted in memory but
    // commit() refuses, and the folder must equal the snapshot byte for byte. A new Storage,
    // started once the cause is gone, then reads the old values without trouble.
    const auto tryToPlay = [&] {
        EXPECT_EQ(storage().trouble(), DataFolder::Trouble::Unread);
        bag().setInt("rope", 5);
        prefs().setInt("level", 4);
        EXPECT_FALSE(storage().commit());
        running.reset();
        EXPECT_EQ(everything(path), before);
        running.emplace(path);
        EXPECT_EQ(storage().trouble(), DataFolder::Trouble::None);
        EXPECT_EQ(bag().getInt("rope"), 2);
        EXPECT_EQ(prefs().getInt("level"), 3);
    };
    for (const char* name : {"bag", "device-id", "preferences.dat"}) {
        SCOPED_TRACE(name);
        running.reset();
        fs::permissions(path / name, fs::perms::none);
        {
            const PermissionsHold permissions;
            running.emplace(path);
            // Asks for the file while the permissions are still missing, so that the failure
            // happens inside this block.
            bag();
        }
        // Has to come before the comparison, as everything() would take an unreadable file for an
        // empty one. The trouble already noted must outlast the return of the permissions.
        fs::permissions(path / name, fs::perms::owner_read | fs::perms::owner_write);
        tryToPlay();
    }
    // Started before the descriptors run out, so that it is the reading of "bag" that fails and
    // not the start.
    running.emplace(path);
    {
        const NoDescriptorsLeft exhausted;
        bag();
    }
    tryToPlay();
}

TEST_F(StorageOnDisk, NothingInTheWayStopsOrHoldsUpACommit) {
    const fs::path outside = temp.path() / "outside";
    std::ofstream(outside) << "precious";
    // Each obstacle defeats a simple approach: opening a pipe for writing waits for a reader, a
    // folder with content cannot be replaced by a rename, a link would carry the write outside,
    // and a read-only file cannot be opened for writing.
    const std::function<void(const fs::path&)> obstacles[] = {
        [](const fs::path& at) { mkfifo(at.c_str(), S_IRUSR | S_IWUSR); },
        [](const fs::path& at) { fs::create_directories(at / "full"); },
        [&](const fs::path& at) { fs::create_symlink(outside, at); },
        [](const fs::path& at) {
            std::ofstream(at) << "stale";
            fs::permissions(at, fs::perms::owner_read);
        },
    };
    for (const auto& obstacle : obstacles) {
        for (const char* name : {".incoming", "cg"}) {
            SCOPED_TRACE(name);
            // Each of the eight rounds gets a new folder. The obstacle goes in after the Storage
            // has started, so the commit is what meets it.
            running.reset();
            fs::remove_all(path);
            running.emplace(path);
            obstacle(path / name);
            const PermissionsHold permissions;
            bag().setInt("rope", 2);
            userFiles().write("/cg/s1.png", "page");
            EXPECT_TRUE(storage().commit());
            restart();
            EXPECT_EQ(bag().getInt("rope"), 2);
            EXPECT_EQ(userFiles().read("/cg/s1.png"), "page");
            EXPECT_EQ(everything(temp.path())["outside"], "precious");
        }
    }
}

TEST_F(StorageOnDisk, AFileIsReadUnderItsOwnNameOnly) {
    bag().setInt("rope", 2);
    restart();
    // The bytes and the password are the right ones; just the name differs. Since the name is part
    // of the encryption, "box" counts as unreadable: it is moved aside unchanged and an empty file
    // takes its place.
    fs::copy_file(path / "bag", path / "box");
    running.emplace(path);
    EXPECT_FALSE(savePackage().file("box", deviceIdentifier()).has("rope"));
    EXPECT_EQ(onDisk("box.unreadable"), onDisk("bag"));
}

TEST_F(StorageOnDisk, AFileOfTheFirstFormStillLoadsAndIsWrittenAgainBoundToItsName) {
    // {"rope": 2} under the password "secret", as the game wrote it before files were bound to names.
    putOnDisk("bag", std::string("SBSAVE1\n\xf7\x67\x3c\x67\xfb\xa2\x78\xbf\x58\x2e\xcd\x58\x29\x09\x9e\x00"
                                 "\xd6\xf9\x28\x8a\x7e\xe1\x63\x26\xb3\xb4\xbf\x5d\x2a\x25\x67\xee\xa3\x4f"
                                 "\x85\xb4\x5c\x33\x22\xbe\xe8\x21\x2e\x7e\x1d\x08\xee\x9a",
                                 56));
    running.emplace(path);
    const auto old = [] { return savePackage().file("bag", "secret").getInt("rope"); };
    EXPECT_EQ(old(), 2);
    // Nothing was set since loading, so reading the first form must by itself mark the file for
    // writing.
    restart();
    EXPECT_TRUE(onDisk("bag").starts_with("SBSAVE2\n"));
    EXPECT_EQ(old(), 2);
}

TEST(StoredFormats, EncryptionIsFreshAndNeedsThePasswordAndTheName) {
    EXPECT_NE(encrypt("rope", "secret", "bag"), encrypt("rope", "secret", "bag"));
    EXPECT_EQ(decrypt(encrypt("rope", "secret", "bag"), "secret", "bag")->bytes, "rope");
    EXPECT_FALSE(decrypt(encrypt("rope", "secret", "bag"), "guess", "bag"));
    EXPECT_FALSE(decrypt(encrypt("rope", "secret", "bag"), "secret", "box"));
}

TEST(StoredFormats, EveryCutAndEveryChangedByteIsRefused) {
    const auto check = [](const std::string& good, auto decode) {
        // Without this the refusals below would prove nothing, as a decoder that refuses
        // everything would pass them.
        EXPECT_TRUE(decode(good));
        for (std::size_t at = 0; at < good.size(); ++at) {
            std::string changed = good;
            // Flipping one bit always gives a different byte, whatever was there. The cuts run
            // from the empty string to one byte short of the whole.
            changed[at] ^= 0x40;
            EXPECT_FALSE(decode(changed)) << at;
            EXPECT_FALSE(decode(good.substr(0, at))) << at;
        }
    };
    check(Preferences::encode({{"a", 1}, {"b", "text"}}), Preferences::decode);
    check(encodeJournal({{"a", "text"}, {"b", std::nullopt}}, "key"),
          [](const std::string& bytes) { return decodeJournal(bytes, "key"); });
    check(encrypt("rope", "secret", "bag"),
          [](const std::string& bytes) { return decrypt(bytes, "secret", "bag"); });
}

TEST(StoredFormats, AGoodSealDoesNotVouchForTheContent) {
    // Sealed with the right key, yet refused, because the name leads out of the folder.
    EXPECT_FALSE(decodeJournal(encodeJournal({{"../outside", "text"}}, "key"), "key"));
    EXPECT_FALSE(decodeJournal(encodeJournal({{"inside", "text"}}, "another install"), "key"));
    EXPECT_FALSE(decodeJournal(encodeJournal({{"inside", "text"}}, ""), ""));
    // A key that occurs twice is refused rather than letting one value win.
    EXPECT_FALSE(SaveFile::decode(SaveFile::encode({{"twice", 1}, {"twice", 2}})));
    std::string endlessSet = SaveFile::encode({{"set", SaveFile::IntSet()}});
    // The last byte is altered so that the empty set claims members that do not follow; decoding
    // must notice the end of the data.
    endlessSet.back() = '\xff';
    EXPECT_FALSE(SaveFile::decode(endlessSet));
}

}  // namespace
}  // namespace sb
