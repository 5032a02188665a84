#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/list.h"
#include "engine/base/service.h"

namespace sb {

class DataFolder;

/// The typed keys of one encrypted file. A key that is missing or holds another type reads as the
/// fallback, or as empty. Reads and writes touch only memory; the file follows at the frame's commit.
class SaveFile {
public:
    using StringMap = std::map<std::string, std::string>;
    using IntSet = std::set<int>;
    using Value = std::variant<int, StringMap, IntSet>;
    using Entries = List<std::pair<std::string, Value>>;

    int getInt(std::string_view key, int fallback = 0) const;
    StringMap getMap(std::string_view key) const;
    IntSet getIntSet(std::string_view key) const;
    void setInt(std::string_view key, int value);
    void setMap(std::string_view key, StringMap value);
    /// Changes one entry of the map under `key` without copying the others.
    void setMapEntry(std::string_view key, const std::string& name, std::string_view text);
    void setIntSet(std::string_view key, IntSet value);
    bool has(std::string_view key) const;
    void remove(std::string_view key);
    /// In the order in which they were first written.
    List<std::string> keys() const;

    /// The content before encryption.
    static std::string encode(const Entries& entries);
    static std::optional<Entries> decode(std::string_view bytes);

private:
    friend class SavePackage;
    void set(std::string_view key, Value value);

    std::string password_;
    Entries entries_;
    bool changed_ = false;
};

/// Named save files, each encrypted under a password. A file exists while it holds a key.
class SavePackage : public Service<SavePackage> {
public:
    static constexpr std::string_view defaultFile = "progress.sav";

    explicit SavePackage(DataFolder& folder) : folder_(folder) {}

    /// Loads the file on first use; a missing or unreadable one starts empty. It stays valid for as long
    /// as the package does.
    SaveFile& file(std::string_view name, std::string_view password);
    void removeFile(std::string_view name);

private:
    friend class Storage;
    void stage();

    DataFolder& folder_;
    std::map<std::string, SaveFile, std::less<>> files_;
};

inline SavePackage& savePackage() {
    return SavePackage::current();
}

/// A random value made once per install. It is the password of the saves: never log or send it.
const std::string& deviceIdentifier();

}  // namespace sb
