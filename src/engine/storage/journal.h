#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sb {

/// The new content of files by name; nothing stands for a removal.
using FileChanges = std::map<std::string, std::optional<std::string>>;

std::string encodeJournal(const FileChanges& changes);
/// Nothing unless the bytes are a whole journal whose every name stays in the data folder.
std::optional<FileChanges> decodeJournal(std::string_view bytes);

/// Whether the name is relative, stays in the data folder and has no hidden part. Hidden names are
/// storage's own.
bool isSafeFileName(std::string_view name);

}  // namespace sb
