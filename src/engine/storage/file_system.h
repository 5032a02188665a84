#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/error.h"

namespace sb {

/// Trouble with the disk, which the game outlives.
class FileError : public Error {
public:
    using Error::Error;
};

/// A file that is there but could not be read: its permissions, or the system refused. Its content may
/// well be whole, unlike that of a file that reads but makes no sense.
class FileAccessError : public FileError {
public:
    using FileError::FileError;
};

/// The few steps that storage takes on a disk, so that a test can fail each of them. Names are relative
/// to the data folder, which is itself "". No step follows a link, nor leaves the folder. A step that
/// fails throws `FileError`.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual std::string location() const = 0;
    virtual bool exists(const std::string& name) = 0;
    /// Nothing when the file is missing. `FileAccessError` when it is there but cannot be read.
    virtual std::optional<std::string> read(const std::string& name) = 0;
    /// Returns once the bytes are on the disk. The name is not, until its folder is synced. Whatever
    /// stood at the name before is cleared away, or moved aside when it is a folder with content.
    virtual void write(const std::string& name, std::string_view bytes) = 0;
    /// Replaces `to` in one step.
    virtual void rename(const std::string& from, const std::string& to) = 0;
    /// A missing file is no failure.
    virtual void remove(const std::string& name) = 0;
    /// An existing folder is no failure. Anything else at the name is moved aside.
    virtual void makeFolder(const std::string& name) = 0;
    /// Returns once the folder's list of names is on the disk.
    virtual void syncFolder(const std::string& name) = 0;
};

/// The real folder, created if need be and locked. An `Error` if another copy of the game holds it.
std::unique_ptr<FileSystem> openDiskFolder(const std::string& path);

}  // namespace sb
