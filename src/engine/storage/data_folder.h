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
    /// Takes up the commit that the last run left unfinished, if there is one and this install wrote it:
    /// the journal is sealed with the content of `keyFile`.
    DataFolder(std::unique_ptr<FileSystem> disk, std::string keyFile);
    /// Gives a failed commit a last try.
    ~DataFolder();

    std::string location() const { return disk_->location(); }
    /// What keeps progress from the disk.
    enum class Trouble {
        None,
        Unsaved,  ///< Commits fail, and are tried again.
        Unread,   ///< A file was there but could not be read, so nothing is saved before a new start.
    };
    Trouble trouble() const;

    /// Sees uncommitted changes. A file whose content makes no sense is moved aside and counts as
    /// missing; one that cannot be read at all counts as missing too, but stays, and stops all saving.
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
    const std::string& journalKey();
    void change(const std::string& name, std::optional<std::string> bytes);
    bool tryCommit();
    void moveUnreadableFiles();
    void writeChanges();
    void replace(const std::string& name, std::string_view bytes);

    std::unique_ptr<FileSystem> disk_;
    std::string keyFile_;
    std::optional<std::string> journalKey_;  ///< The key file's content on the disk, once read.
    FileChanges changes_;                    ///< Since the last call of `commit`.
    FileChanges unsaved_;                    ///< Of whole frames, and not yet in their files.
    std::set<std::string> unreadable_;       ///< Still to be moved aside; nothing is written before they are.
    bool unread_ = false;
    int failures_ = 0;  ///< In a row.
    int callsUntilRetry_ = 0;
};

}  // namespace sb
