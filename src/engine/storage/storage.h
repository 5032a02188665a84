#pragma once

#include <memory>
#include <string>

#include "engine/base/service.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_package.h"
#include "engine/storage/user_files.h"

namespace sb {

/// Owns the data folder and provides `prefs()`, `savePackage()`, `userFiles()` and `deviceIdentifier()`.
class Storage : public Service<Storage> {
public:
    /// An `Error` only if another copy of the game uses the folder. One that cannot be written is not.
    explicit Storage(const std::string& folder);
    explicit Storage(std::unique_ptr<FileSystem> disk);

    /// Makes all writes since the last call durable together: once a frame, before it is shown. Returns
    /// false while the disk refuses; that is logged once, and later calls try again. Writes that
    /// no commit follows are half a frame, and are dropped.
    bool commit();

    const std::string& deviceIdentifier();
    DataFolder::Trouble trouble() const { return folder_.trouble(); }

private:
    DataFolder folder_;
    Preferences preferences_{folder_};
    SavePackage savePackage_{folder_};
    UserFiles userFiles_{folder_};
    std::string deviceIdentifier_;
};

inline Storage& storage() {
    return Storage::current();
}

}  // namespace sb
