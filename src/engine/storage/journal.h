#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sb {

/// The new content of files by name; nothing stands for a removal.
using FileChanges = std::map<std::string, std::optional<std::string>>;

/// Sealed with a key that only this install has, so that no journal from elsewhere is ever replayed.
std::string encodeJournal(const FileChanges& changes, std::string_view key);
/// Nothing unless the bytes are a whole journal, sealed with the key, whose every name stays in the data
/// folder.
std::optional<FileChanges> decodeJournal(std::string_view bytes, std::string_view key);

/// Whether the name is relative, stays in the data folder and has no hidden part. Hidden names are
/// storage's own.
bool isSafeFileName(std::string_view name);

}  // namespace sb
