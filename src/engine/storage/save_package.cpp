/*
 * Opens save files on first use, keeps them in memory and writes the changed ones when `Storage`
 * stages a commit. Loading decrypts and then decodes; staging encodes and then encrypts under the
 * file's password and name.
 */
#include "engine/storage/save_package.h"

#include "engine/storage/crypto.h"
#include "engine/storage/data_folder.h"

namespace sb {

SaveFile& SavePackage::file(std::string_view name, std::string_view password) {
    if (const auto open = files_.find(name); open != files_.end()) {
        if (open->second.password_ != password) fail("the save file \"{}\" has another password", name);
        return open->second;
    }
    bool unbound = false;
    auto entries = folder_.load(std::string(name), [&](std::string_view bytes) {
        const auto plain = decrypt(bytes, password, name);
        // Carried out of the callback, because `load` hands back only the decoded entries.
        unbound = plain && plain->unbound;
        return plain ? SaveFile::decode(plain->bytes) : std::nullopt;
    });
    SaveFile& file = files_[std::string(name)];
    file.password_ = password;
    // After a failed load the file is empty but not marked as changed, so opening it neither
    // writes nor removes anything on disk.
    if (entries) file.entries_ = std::move(*entries);
    // Written again at the next commit, bound to its name.
    file.changed_ = entries && unbound;
    return file;
}

void SavePackage::removeFile(std::string_view name) {
    folder_.remove(std::string(name));
    // The object stays in the map, emptied, so references handed out by `file` remain valid.
    if (const auto open = files_.find(name); open != files_.end()) open->second.entries_.clear();
}

void SavePackage::stage() {
    for (auto& [name, file] : files_) {
        if (!file.changed_) continue;
        if (file.entries_.empty()) {
            folder_.remove(name);
        } else {
            folder_.write(name, encrypt(SaveFile::encode(file.entries_), file.password_, name));
        }
        file.changed_ = false;
    }
}

}  // namespace sb
