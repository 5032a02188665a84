#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/storage/file_system.h"
#include "engine/storage/journal.h"

namespace sb {

/// Whole files whose changes reach the disk all together or not at all. See docs/saves.md.
class DataFolder {
public:
    /// Takes up the commit that the last run left unfinished, if there is one.
    explicit DataFolder(std::unique_ptr<FileSystem> disk);
    /// Gives a failed commit a last try.
    ~DataFolder();

    std::string location() const { return disk_->location(); }
    /// Sees uncommitted changes. A file that cannot be read is moved aside and counts as missing.
    std::optional<std::string> read(const std::string& name);
    void write(const std::string& name, std::string bytes);
    void remove(const std::string& name);
    void moveAside(const std::string& name);

    /// The file as `decode` understands it. One for which that returns nothing is moved aside.
    template <class Decode>
    auto load(const std::string& name, Decode decode) -> decltype(decode(std::string())) {
        const auto bytes = read(name);
        if (!bytes) return std::nullopt;
        auto content = decode(*bytes);
        if (!content) moveAside(name);
        return content;
    }

    /// Whether everything is now on the disk. After repeated failures it lets some calls pass between
    /// attempts, unless there is something new to save.
    bool commit();

private:
    std::optional<std::string> readFromDisk(const std::string& name);
    void change(const std::string& name, std::optional<std::string> bytes);
    bool tryCommit();
    void moveUnreadableFiles();
    void writeChanges();
    void replace(const std::string& name, std::string_view bytes);

    std::unique_ptr<FileSystem> disk_;
    FileChanges changes_;               ///< Since the last call of `commit`.
    FileChanges unsaved_;               ///< Of whole frames, and not yet in their files.
    std::set<std::string> unreadable_;  ///< Still to be moved aside; nothing is written before they are.
    int failures_ = 0;                  ///< In a row.
    int callsUntilRetry_ = 0;
};

}  // namespace sb
