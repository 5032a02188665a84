// The formats of the data folder and the settings file, without the game. Each stored file is tried as it
// comes, and also behind valid encryption or a valid checksum, which no mutation would find by itself.

#include "app/default_settings.h"
#include "engine/base/strings.h"
#include "engine/storage/crypto.h"
#include "engine/storage/storage.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/memory_disk.h"

namespace sb {
namespace {

/// Whatever the file held, a new value can be saved in it, and nothing that was there is lost.
template <class Change, class Survived>
void requireUsable(const std::string& name, const std::string& bytes, bool readable, Change change,
                   Survived survived) {
    // The map outlives both storages below and is all that passes from the first to the second, as
    // the disk does between two starts.
    Files files{{name, bytes}};
    {
        // change() is given no storage: it reaches the open one through savePackage() or prefs().
        // The block closes this storage before the second opens on the same files.
        Storage storage(std::make_unique<MemoryDisk>(files));
        change();
        require(storage.commit(), "the commit succeeds");
    }
    // Exactly one of the two may hold: a readable file must not be moved aside, and an unreadable
    // one must be.
    require(readable != files.contains(name + ".unreadable"), "just an unreadable file is moved aside");
    require(readable || files[name + ".unreadable"] == bytes, "it is kept as it was");
    const Storage restarted(std::make_unique<MemoryDisk>(files));
    require(survived(), "the next start reads what was saved");
}

void saveFile(std::string_view input) {
    const std::string password = "password";
    const auto file = [&]() -> SaveFile& { return savePackage().file(SavePackage::defaultFile, password); };
    const std::string name(SavePackage::defaultFile);
    // The encrypted form gets past decrypt(), so that the input itself reaches decode() as plain
    // bytes.
    for (const std::string& bytes : {std::string(input), encrypt(std::string(input), password, name)}) {
        const std::optional<Decrypted> plain = decrypt(bytes, password, name);
        const std::optional<SaveFile::Entries> entries =
            plain ? SaveFile::decode(plain->bytes) : std::nullopt;
        // Entries are compared and not bytes, since the input may spell the same content in
        // another way than encode() does.
        if (entries) require(SaveFile::decode(SaveFile::encode(*entries)) == entries, "content is stable");
        // The file counts as readable when both decryption and decoding succeed. That verdict is
        // reached here apart from the storage, which must come to the same one.
        requireUsable(
            name, bytes, entries.has_value(), [&] { file().setMapEntry("OPINFO", "key", "text"); },
            [&] { return file().getMap("OPINFO")["key"] == "text"; });
    }

    // The same input also serves as a stored device identifier. Whatever it holds, an identifier
    // of 32 characters must come out.
    Files files{{"device-id", std::string(input)}};
    const Storage storage(std::make_unique<MemoryDisk>(files));
    require(deviceIdentifier().size() == 32, "there is an identifier");
}

void preferences(std::string_view input) {
    for (const std::string& bytes : {std::string(input), withChecksum(std::string(input))}) {
        requireUsable(
            "preferences.dat", bytes, Preferences::decode(bytes).has_value(),
            [] { prefs().setInt("curLevel", 2); }, [] { return prefs().getInt("curLevel") == 2; });
    }
}

void journal(std::string_view input) {
    const std::string key = "key";
    for (const std::string& bytes : {std::string(input), withSeal(std::string(input), key)}) {
        // The journal is in place before the folder opens, so it is found as one that an earlier
        // run left behind.
        Files files{{".journal", bytes}, {"key", key}};
        DataFolder folder(std::make_unique<MemoryDisk>(files), "key");
        require(folder.commit(), "recovery succeeds");
        const std::optional<FileChanges> changes = decodeJournal(bytes, key);
        const Files setAside{{".journal.unreadable", bytes}, {"key", key}};
        // The whole map is compared, so a bad journal may neither lose a byte nor create or change
        // another file.
        require(changes || files == setAside, "a bad journal is only set aside");
        for (const auto& [name, content] : changes.value_or(FileChanges())) {
            const bool escapes =
                name.starts_with('/') || contains("/" + name, "/..") || name.find('\0') != name.npos;
            require(!escapes, "every name stays in the folder");
            require(folder.read(name) == content, "the files hold what the journal did");
        }
    }
}

void settingsFile(std::string_view input) {
    Settings loaded(defaultSettings());
    try {
        loaded.load(input, "settings.yaml");
    } catch (const Error& refusal) {
        require(!contains(refusal.what(), "\n"), "a refusal is one line");
        // Loading began from the defaults, so a setting that was read before the faulty place must
        // not stick after the refusal.
        for (const auto& [key, value] : defaultSettings())
            require(loaded.text(key) == value, "a refused file changes nothing");
    }
}

// Built during static initialisation, before main runs. The names are the values that FUZZ_TARGET
// can take, and so must match the corpus folders.
const AddFuzzTargets added{
    {"save_file", saveFile},
    {"preferences", preferences},
    {"journal", journal},
    {"settings", settingsFile},
};

}  // namespace
}  // namespace sb
