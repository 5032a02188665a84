/*
 * Serves the file operations from a map of names to bytes that the caller owns. The caller can
 * fill the map before a Storage or DataFolder opens on it, look into it afterwards, and pass it to
 * a second disk to play a restart. The map must outlive the disk.
 */
#pragma once

#include <map>

#include "engine/storage/file_system.h"

namespace sb {

using Files = std::map<std::string, std::string>;

/// A data folder in memory, which never fails.
class MemoryDisk final : public FileSystem {
public:
    explicit MemoryDisk(Files& files) : files_(files) {}

    std::string location() const override { return "memory"; }
    bool exists(const std::string& name) override { return files_.contains(name); }
    std::optional<std::string> read(const std::string& name) override {
        // The test comes first because operator[] would add an empty file under a missing name.
        return exists(name) ? std::optional(files_[name]) : std::nullopt;
    }
    void write(const std::string& name, std::string_view bytes) override { files_[name] = bytes; }
    void rename(const std::string& from, const std::string& to) override {
        // The source must exist, because an empty node has no mapped value. A file already at the
        // target is replaced.
        files_[to] = std::move(files_.extract(from).mapped());
    }
    void remove(const std::string& name) override { files_.erase(name); }
    void makeFolder(const std::string&) override {}
    void syncFolder(const std::string&) override {}

private:
    Files& files_;
};

}  // namespace sb
