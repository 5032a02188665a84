#include "engine/storage/journal.h"

#include "engine/base/strings.h"
#include "engine/storage/bytes.h"
#include "engine/storage/crypto.h"

namespace sb {
namespace {

/// The first form had a plain checksum, which anyone could make fit.
constexpr std::string_view signature = "SBJRNL2\n";
constexpr std::size_t framingBytes = 64;  ///< More than the lengths, the signature or the checksum take.

}  // namespace

std::string encodeJournal(const FileChanges& changes, std::string_view key) {
    // Growing a buffer of this size step by step would be a tenth of a commit's time.
    std::size_t room = framingBytes;
    for (const auto& [name, bytes] : changes)
        room += framingBytes + name.size() + (bytes ? bytes->size() : 0);
    ByteWriter writer(signature);
    writer.reserve(room);
    writer.number(changes.size());
    for (const auto& [name, bytes] : changes) {
        writer.text(name);
        writer.number(bytes.has_value());
        if (bytes) writer.text(*bytes);
    }
    return withSeal(writer.take(), key);
}

std::optional<FileChanges> decodeJournal(std::string_view bytes, std::string_view key) {
    ByteReader reader(unsealed(bytes, key).value_or(""), signature);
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
