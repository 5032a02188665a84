/*
 * Holds the typed entries of one save file in a list and turns them to and from bytes. Lookups
 * scan the list, which keeps keys in the order of their first write. Changes go through `set`,
 * `setMapEntry` or `remove`, which raise `changed_` so that the package knows what to write. The
 * byte form is a count, then key, type and value for each entry; it has no checksum of its own,
 * since the package encrypts it.
 */
#include "engine/storage/bytes.h"
#include "engine/storage/save_package.h"

namespace sb {
namespace {

/// Stored in files: never renumber.
enum Type : std::uint32_t { Int = 0, Map = 1, Set = 2 };

/// The value under the key, or null.
auto* find(auto& entries, std::string_view key) {
    for (auto& entry : entries) {
        if (entry.first == key) return &entry.second;
    }
    // Spelled out so that both returns deduce the same pointer type, which is const when the
    // entries are.
    return decltype(&entries.begin()->second){};
}

template <class T>
T valueOr(const SaveFile::Entries& entries, std::string_view key, T fallback) {
    // `std::get_if` takes a null pointer and returns null, so a missing key and a value of another
    // type both end in the fallback.
    const T* value = std::get_if<T>(find(entries, key));
    return value ? *value : fallback;
}

void writeValue(ByteWriter& writer, int value) {
    writer.number(Int);
    writer.number(value);
}

void writeValue(ByteWriter& writer, const SaveFile::StringMap& map) {
    writer.number(Map);
    writer.number(map.size());
    for (const auto& [name, text] : map) {
        writer.text(name);
        writer.text(text);
    }
}

void writeValue(ByteWriter& writer, const SaveFile::IntSet& set) {
    writer.number(Set);
    writer.number(set.size());
    for (const int member : set) writer.number(member);
}

SaveFile::StringMap readMap(ByteReader& reader) {
    SaveFile::StringMap map;
    for (auto left = reader.number(); left > 0 && reader.ok(); --left) {
        // Read in a statement of its own, because the order in which a call's arguments are
        // evaluated isn't fixed, and the name comes first in the bytes.
        const std::string_view name = reader.text();
        // Names were written in sorted order, so the end is the right hint and each insertion is
        // cheap. A wrong order would cost only time, and a repeated name keeps its first text.
        map.emplace_hint(map.end(), name, reader.text());
    }
    return map;
}

SaveFile::IntSet readSet(ByteReader& reader) {
    SaveFile::IntSet set;
    for (auto left = reader.number(); left > 0 && reader.ok(); --left) set.insert(int(reader.number()));
    return set;
}

}  // namespace

int SaveFile::getInt(std::string_view key, int fallback) const {
    return valueOr(entries_, key, fallback);
}

SaveFile::StringMap SaveFile::getMap(std::string_view key) const {
    // The caller gets a copy; changing it doesn't change the save.
    return valueOr(entries_, key, StringMap());
}

SaveFile::IntSet SaveFile::getIntSet(std::string_view key) const {
    return valueOr(entries_, key, IntSet());
}

void SaveFile::setInt(std::string_view key, int value) {
    set(key, value);
}

void SaveFile::setMap(std::string_view key, StringMap value) {
    set(key, std::move(value));
}

void SaveFile::setIntSet(std::string_view key, IntSet value) {
    set(key, std::move(value));
}

void SaveFile::setMapEntry(std::string_view key, const std::string& name, std::string_view text) {
    auto* map = std::get_if<StringMap>(find(entries_, key));
    // A missing key, or one that holds another type, becomes a map with just this entry.
    if (!map) return setMap(key, {{name, std::string(text)}});
    const auto [entry, added] = map->try_emplace(name);
    // A new name starts with an empty text, so `added` is needed to notice a first write of an
    // empty one.
    changed_ |= added || entry->second != text;
    entry->second = text;
}

void SaveFile::set(std::string_view key, Value value) {
    Value* stored = find(entries_, key);
    // An equal value leaves the flag alone, which spares the file from being encrypted and written
    // again.
    if (stored && *stored == value) return;
    if (stored) {
        *stored = std::move(value);
    } else {
        entries_.emplace_back(key, std::move(value));
    }
    changed_ = true;
}

bool SaveFile::has(std::string_view key) const {
    return find(entries_, key) != nullptr;
}

void SaveFile::remove(std::string_view key) {
    // Asked before the removal, since afterwards the key would be gone and the change missed.
    changed_ |= has(key);
    entries_.removeIf([&](const auto& entry) { return entry.first == key; });
}

List<std::string> SaveFile::keys() const {
    List<std::string> keys;
    for (const auto& entry : entries_) keys.push_back(entry.first);
    return keys;
}

std::string SaveFile::encode(const Entries& entries) {
    ByteWriter writer;
    writer.number(entries.size());
    for (const auto& [key, value] : entries) {
        writer.text(key);
        // The held type picks the `writeValue` overload, which writes its type number first;
        // `decode` switches on that number.
        std::visit([&](const auto& typed) { writeValue(writer, typed); }, value);
    }
    return writer.take();
}

std::optional<SaveFile::Entries> SaveFile::decode(std::string_view bytes) {
    ByteReader reader(bytes);
    Entries entries;
    std::set<std::string_view> seen;
    for (auto left = reader.number(); left > 0 && reader.ok(); --left) {
        const std::string_view key = reader.text();
        // `find` returns the first match, so a second entry with the same key could never be read
        // or replaced. Such content is refused.
        if (!seen.insert(key).second) return std::nullopt;
        switch (reader.number()) {
            case Int: entries.emplace_back(key, int(reader.number())); break;
            case Map: entries.emplace_back(key, readMap(reader)); break;
            case Set: entries.emplace_back(key, readSet(reader)); break;
            default: return std::nullopt;
        }
    }
    if (!reader.finished()) return std::nullopt;
    return entries;
}

}  // namespace sb
