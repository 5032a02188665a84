#include "engine/storage/data_folder.h"

#include <algorithm>

#include "engine/base/log.h"

namespace sb {
namespace {

const std::string journalName = ".journal";
const std::string scratchName = ".incoming";
constexpr int mostCallsBetweenRetries = 60;

void requireSafe(const std::string& name) {
    if (!isSafeFileName(name)) fail("\"{}\" is not the name of a file in the data folder", name);
}

std::string unusedNameBeside(const std::string& name, FileSystem& disk) {
    std::string candidate = name + ".unreadable";
    for (int number = 2; disk.exists(candidate); ++number) {
        candidate = fmt::format("{}.unreadable-{}", name, number);
    }
    return candidate;
}

/// Those that lead to the changed files, parents first.
std::set<std::string> subfoldersOf(const FileChanges& changes) {
    std::set<std::string> folders;
    for (const auto& change : changes) {
        const std::string& name = change.first;
        for (auto slash = name.find('/'); slash != name.npos; slash = name.find('/', slash + 1)) {
            folders.insert(name.substr(0, slash));
        }
    }
    return folders;
}

}  // namespace

DataFolder::DataFolder(std::unique_ptr<FileSystem> disk, std::string keyFile)
    : disk_(std::move(disk)), keyFile_(std::move(keyFile)) {
    const auto journal = readFromDisk(journalName);
    if (!journal) return;
    const std::string& key = journalKey();
    // Without the key, or with the journal itself out of reach, nothing can tell what it holds.
    if (unread_) return;
    if (auto unfinished = decodeJournal(*journal, key)) {
        unsaved_ = std::move(*unfinished);
    } else {
        moveAside(journalName);
    }
}

DataFolder::~DataFolder() {
    if (failures_ > 0) tryCommit();
}

DataFolder::Trouble DataFolder::trouble() const {
    if (unread_) return Trouble::Unread;
    return failures_ > 0 ? Trouble::Unsaved : Trouble::None;
}

const std::string& DataFolder::journalKey() {
    if (!journalKey_) journalKey_ = readFromDisk(keyFile_).value_or("");
    return *journalKey_;
}

std::optional<std::string> DataFolder::read(const std::string& name) {
    requireSafe(name);
    if (changes_.contains(name)) return changes_[name];
    if (unsaved_.contains(name)) return unsaved_[name];
    return readFromDisk(name);
}

std::optional<std::string> DataFolder::readFromDisk(const std::string& name) {
    if (unreadable_.contains(name)) return std::nullopt;
    try {
        return disk_->read(name);
    } catch (const FileAccessError& error) {
        // Not damage: the file is left as it is, for a later start to read. Whatever this run would
        // write could undo what the file holds.
        if (!unread_) log::warning("{}; progress is not saved until the game is started again", error.what());
        unread_ = true;
        return std::nullopt;
    } catch (const FileError& error) {
        log::warning("{}", error.what());
        moveAside(name);
        return std::nullopt;
    }
}

void DataFolder::write(const std::string& name, std::string bytes) {
    change(name, std::move(bytes));
}

void DataFolder::remove(const std::string& name) {
    change(name, std::nullopt);
}

void DataFolder::change(const std::string& name, std::optional<std::string> bytes) {
    requireSafe(name);
    changes_[name] = std::move(bytes);
}

void DataFolder::moveAside(const std::string& name) {
    if (name != journalName) requireSafe(name);
    // While a file is out of reach, what else fails to read may only want what that file holds.
    if (!unread_)
        log::warning("\"{}\" in {} is unreadable; it is moved aside and starts afresh", name, location());
    changes_.erase(name);
    unsaved_.erase(name);
    unreadable_.insert(name);
    try {
        moveUnreadableFiles();
    } catch (const FileError&) {
        // The next commit begins with another try, and reports it.
    }
}

void DataFolder::moveUnreadableFiles() {
    if (unread_) return;
    while (!unreadable_.empty()) {
        const std::string& name = *unreadable_.begin();
        if (disk_->exists(name)) disk_->rename(name, unusedNameBeside(name, *disk_));
        unreadable_.erase(unreadable_.begin());
    }
}

bool DataFolder::commit() {
    if (changes_.empty() && callsUntilRetry_ > 0) {
        --callsUntilRetry_;
        return false;
    }
    for (auto& [name, bytes] : changes_) unsaved_[name] = std::move(bytes);
    changes_.clear();
    return tryCommit();
}

bool DataFolder::tryCommit() {
    if (unread_) return false;
    if (unsaved_.empty()) return true;
    try {
        moveUnreadableFiles();
        writeChanges();
    } catch (const FileError& error) {
        if (failures_ == 0)
            log::warning("progress is not saved yet, and will be tried again: {}", error.what());
        callsUntilRetry_ = std::min(failures_++, mostCallsBetweenRetries);
        return false;
    }
    if (failures_ > 0) log::info("progress is saved again");
    failures_ = callsUntilRetry_ = 0;
    unsaved_.clear();
    return true;
}

void DataFolder::writeChanges() {
    // A new key goes ahead of the journal that it seals. Without the other files it is harmless.
    const auto newKey = unsaved_.find(keyFile_);
    if (newKey != unsaved_.end() && newKey->second && !disk_->exists(keyFile_)) {
        replace(keyFile_, *newKey->second);
        disk_->syncFolder("");
        journalKey_ = *newKey->second;
    }
    replace(journalName, encodeJournal(unsaved_, journalKey()));
    disk_->syncFolder("");
    // Committed: if anything stops us from here on, the next start reads these files from the journal.

    const std::set<std::string> subfolders = subfoldersOf(unsaved_);
    for (const std::string& folder : subfolders) disk_->makeFolder(folder);
    for (const auto& [name, bytes] : unsaved_) {
        if (bytes) {
            replace(name, *bytes);
        } else {
            disk_->remove(name);
        }
    }
    for (const std::string& folder : subfolders) disk_->syncFolder(folder);
    disk_->syncFolder("");

    // Needs no sync: should a power cut bring the journal back, it repeats what the files hold.
    disk_->remove(journalName);
    if (unsaved_.contains(keyFile_)) journalKey_.reset();
}

void DataFolder::replace(const std::string& name, std::string_view bytes) {
    disk_->write(scratchName, bytes);
    disk_->rename(scratchName, name);
}

}  // namespace sb
