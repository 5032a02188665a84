#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sb {

/// A value read from a YAML file, which remembers where it was written. Every scalar stays text until a
/// reader says what it wants, so `0451` and `no` mean what they look like.
struct Data {
    enum class Kind { Null, Text, List, Record };

    /// Bad syntax, a duplicate key and aliases without end are an `Error` with the file and the line.
    static Data parse(std::string_view yaml, std::string file);

    bool isNull() const { return kind == Kind::Null; }
    bool isList() const { return kind == Kind::List; }
    bool isRecord() const { return kind == Kind::Record; }

    /// Null when a record has no such member.
    const Data* member(std::string_view name) const;
    Data* member(std::string_view name);

    // Each of these rejects a value of another kind. Null counts as empty.

    const std::string& asText() const;
    int asInt() const;
    float asFloat() const;
    bool asBool() const;
    const std::vector<Data>& asList() const;
    const std::vector<Data>& asRecord() const;

    /// "file:line".
    std::string place() const;
    [[noreturn]] void reject(std::string_view why) const;

    Kind kind = Kind::Null;
    std::string key;  ///< In a record, what this value stands under.
    std::string text;
    std::vector<Data> items;  ///< Of a list, or the members of a record in their written order.

    std::shared_ptr<const std::string> file;
    int line = 0;
    int scope = 0;  ///< Which use of its file this value belongs to; see `FieldSource`.
};

}  // namespace sb
