#include "engine/storage/journal.h"

#include "engine/base/strings.h"
#include "engine/storage/bytes.h"
#include "engine/storage/crypto.h"

namespace sb {
namespace {

constexpr std::string_view signature = "SBJRNL1\n";

}  // namespace

std::string encodeJournal(const FileChanges& changes) {
    ByteWriter writer(signature);
    writer.number(changes.size());
    for (const auto& [name, bytes] : changes) {
        writer.text(name);
        writer.number(bytes.has_value());
        if (bytes) writer.text(*bytes);
    }
    return withChecksum(writer.take());
}

std::optional<FileChanges> decodeJournal(std::string_view bytes) {
    ByteReader reader(verified(bytes).value_or(""), signature);
    FileChanges changes;
    for (auto left = reader.number(); left > 0 && reader.ok(); --left) {
        const std::string name(reader.text());
        if (!isSafeFileName(name)) return std::nullopt;
        changes[name] = reader.number() ? std::optional<std::string>(reader.text()) : std::nullopt;
    }
    if (!reader.finished()) return std::nullopt;
    return changes;
}

bool isSafeFileName(std::string_view name) {
    for (const unsigned char character : name) {
        if (character < ' ' || character == '\\') return false;
    }
    for (const std::string& part : split(name, '/')) {
        if (part.empty() || part.starts_with('.')) return false;
    }
    return true;
}

}  // namespace sb
