#include "engine/storage/storage.h"

#include <fstream>

#include <gmock/gmock.h>

#include "engine/storage/crypto.h"
#include "support/temp_folder.h"

namespace sb {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class StorageOnDisk : public testing::Test {
protected:
    void restart() {
        EXPECT_TRUE(running->commit());
        running.emplace(path);
    }
    static SaveFile& bag() { return savePackage().file("bag", deviceIdentifier()); }
    std::string onDisk(const std::string& name) const {
        std::ifstream file(path / name);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    TempFolder temp;
    fs::path path = temp.path() / "new" / "saves";
    std::optional<Storage> running{std::in_place, path};
};

TEST_F(StorageOnDisk, PreferencesKeepTheirTypes) {
    prefs().setInt("level", -7);
    prefs().setFloat("timer", 0.1f);
    prefs().setString("名前", std::string("a\0\nb", 4));
    prefs().setInt("zero", 0);
    prefs().setInt("gone", 1);
    restart();
    prefs().remove("gone");
    restart();
    EXPECT_EQ(prefs().getInt("level"), -7);
    EXPECT_EQ(prefs().getFloat("timer"), 0.1f);
    EXPECT_EQ(prefs().getString("名前"), std::string("a\0\nb", 4));
    EXPECT_EQ(prefs().getInt("timer", 5), 5);
    EXPECT_TRUE(prefs().has("zero"));
    EXPECT_FALSE(prefs().has("gone"));
}

TEST_F(StorageOnDisk, SaveFilesKeepValuesAndOrderButShowNeither) {
    for (const char* item : {"rope", "brass_key", "lamp"}) bag().setInt(item, 1);
    bag().setInt("brass_key", 3);
    bag().remove("rope");
    bag().setIntSet("rope", {-1, 4});
    bag().setMap("records", {{"a", "1"}, {"b", "2"}});
    bag().setMapEntry("records", "b", "");
    restart();
    EXPECT_THAT(bag().keys(), ElementsAre("brass_key", "lamp", "rope", "records"));
    EXPECT_EQ(bag().getInt("brass_key"), 3);
    EXPECT_EQ(bag().getInt("rope", 9), 9);
    EXPECT_THAT(bag().getIntSet("rope"), ElementsAre(-1, 4));
    EXPECT_EQ(bag().getMap("records"), (SaveFile::StringMap{{"a", "1"}, {"b", ""}}));
    EXPECT_EQ(onDisk("bag").find("brass_key"), std::string::npos);

    savePackage().removeFile("bag");
    bag().setInt("coin", 1);
    restart();
    EXPECT_THAT(bag().keys(), ElementsAre("coin"));
    savePackage().removeFile("bag");
    restart();
    EXPECT_FALSE(fs::exists(path / "bag"));
}

TEST_F(StorageOnDisk, UserFilesAreRealFilesInsideTheFolder) {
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
    running.emplace(temp.path() / "other");
    EXPECT_NE(deviceIdentifier(), identifier);
}

TEST_F(StorageOnDisk, ASecondCopyIsRefused) {
    EXPECT_THROW(Storage{path}, Error);
    EXPECT_EQ(&storage(), &*running);
}

TEST_F(StorageOnDisk, AFolderThatCannotBeMadeStillLetsTheGameRun) {
    std::ofstream(temp.path() / "obstacle") << "a file";
    path = temp.path() / "obstacle" / "saves";
    running.emplace(path);
    bag().setInt("rope", 2);
    EXPECT_FALSE(storage().commit());
    fs::remove(temp.path() / "obstacle");
    restart();
    EXPECT_EQ(bag().getInt("rope"), 2);
}

TEST(StoredFormats, EncryptionIsFreshAndNeedsThePassword) {
    EXPECT_NE(encrypt("rope", "secret"), encrypt("rope", "secret"));
    EXPECT_EQ(decrypt(encrypt("rope", "secret"), "secret"), "rope");
    EXPECT_FALSE(decrypt(encrypt("rope", "secret"), "guess"));
}

TEST(StoredFormats, EveryCutAndEveryChangedByteIsRefused) {
    const auto check = [](const std::string& good, auto decode) {
        EXPECT_TRUE(decode(good));
        for (std::size_t at = 0; at < good.size(); ++at) {
            std::string changed = good;
            changed[at] ^= 0x40;
            EXPECT_FALSE(decode(changed)) << at;
            EXPECT_FALSE(decode(good.substr(0, at))) << at;
        }
    };
    check(Preferences::encode({{"a", 1}, {"b", "text"}}), Preferences::decode);
    check(encodeJournal({{"a", "text"}, {"b", std::nullopt}}), decodeJournal);
    check(encrypt("rope", "secret"), [](const std::string& bytes) { return decrypt(bytes, "secret"); });
}

TEST(StoredFormats, AGoodSealDoesNotVouchForTheContent) {
    EXPECT_FALSE(decodeJournal(encodeJournal({{"../outside", "text"}})));
    EXPECT_FALSE(SaveFile::decode(SaveFile::encode({{"twice", 1}, {"twice", 2}})));
    std::string endlessSet = SaveFile::encode({{"set", SaveFile::IntSet()}});
    endlessSet.back() = '\xff';
    EXPECT_FALSE(SaveFile::decode(endlessSet));
}

}  // namespace
}  // namespace sb
