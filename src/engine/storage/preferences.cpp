/*
 * Keeps a map of small typed values in memory and mirrors it to one checksummed file. The
 * constructor loads and decodes that file, or starts empty when this gives nothing; after that,
 * reads and writes touch only the map. Writes and removals raise `changed_`, and `stage()` hands
 * the whole map, encoded, to the data folder when the flag is up.
 */
#include "engine/storage/preferences.h"

#include <bit>

#include "engine/storage/bytes.h"
#include "engine/storage/crypto.h"
#include "engine/storage/data_folder.h"

namespace sb {
namespace {

const std::string fileName = "preferences.dat";
constexpr std::string_view signature = "SBPREF1\n";

/// Stored in files: never renumber.
enum Type : std::uint32_t { Int = 0, Float = 1, String = 2 };

template <class T>
T valueOr(const Preferences::Values& values, std::string_view key, T fallback) {
    const auto found = values.find(key);
    // A null from here means either a missing key or a value of another type. Nothing is
    // converted: a stored float read as an int gives the fallback.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

}  // namespace

Preferences::Preferences(DataFolder& folder)
    : folder_(folder), values_(folder.load(fileName, decode).value_or(Values())) {}

int Preferences::getInt(std::string_view key, int fallback) const {
    return valueOr(values_, key, fallback);
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    return valueOr(values_, key, fallback);
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    return valueOr(values_, key, std::string(fallback));
}

void Preferences::setInt(std::string_view key, int value) {
    set(key, value);
}

void Preferences::setFloat(std::string_view key, float value) {
    set(key, value);
}

void Preferences::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void Preferences::set(std::string_view key, Value value) {
    // A new key starts as the int 0, so setting it to 0 compares equal below. Without `added` that
    // first write would never reach the file.
    const auto [entry, added] = values_.try_emplace(std::string(key));
    changed_ |= added || entry->second != value;
    entry->second = std::move(value);
}

bool Preferences::has(std::string_view key) const {
    return values_.contains(key);
}

void Preferences::remove(std::string_view key) {
    // Removing a key that isn't there leaves the flag as it was and so causes no write.
    changed_ |= values_.erase(std::string(key)) > 0;
}

void Preferences::stage() {
    if (changed_) folder_.write(fileName, encode(values_));
    changed_ = false;
}

std::string Preferences::encode(const Values& values) {
    ByteWriter writer(signature);
    writer.number(values.size());
    for (const auto& [key, value] : values) {
        writer.text(key);
        if (const auto* whole = std::get_if<int>(&value)) {
            writer.number(Int);
            writer.number(*whole);
        } else if (const auto* real = std::get_if<float>(&value)) {
            writer.number(Float);
            // The float travels as its bit pattern, so it comes back exactly: 1.0f is stored as
            // 1065353216.
            writer.number(std::bit_cast<std::uint32_t>(*real));
        } else {
            writer.number(String);
            writer.text(std::get<std::string>(value));
        }
    }
    return withChecksum(writer.take());
}

std::optional<Preferences::Values> Preferences::decode(std::string_view bytes) {
    // Bytes that fail the check are read as empty input, so damage takes the same path as any
    // other malformed file.
    ByteReader reader(verified(bytes).value_or(""), signature);
    Values values;
    // Each entry is read in the order in which `encode` writes it: key, type, value. A damaged
    // count can't keep the loop going once the reader is no longer ok.
    for (auto left = reader.number(); left > 0 && reader.ok(); --left) {
        Value& value = values[std::string(reader.text())];
        switch (reader.number()) {
            case Int: value = static_cast<int>(reader.number()); break;
            case Float: value = std::bit_cast<float>(reader.number()); break;
            case String: value = std::string(reader.text()); break;
            // The length of an unknown type's value can't be known, so nothing after it could be
            // read either.
            default: return std::nullopt;
        }
    }
    if (!reader.finished()) return std::nullopt;
    return values;
}

}  // namespace sb
