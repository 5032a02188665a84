#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/list.h"

namespace sb {

/// A read-only JSON value that is cheap to copy. Asking for what is not there gives null, an empty
/// list or the fallback, never an error: `json["data"]["id"].integer()`.
class Json {
public:
    static constexpr int deepestNesting = 64;

    /// Nothing if the text is not JSON or nests too deeply.
    static std::optional<Json> parse(std::string_view text);

    bool isNull() const;
    bool isArray() const;
    bool isObject() const;

    /// An object's member.
    Json operator[](std::string_view name) const;
    /// How many members or items it has.
    int size() const;
    /// An array's items.
    List<Json> items() const;

    /// A string as it is; a number or a boolean as it is written.
    std::string text(std::string_view fallback = {}) const;
    /// A whole number that fits, also one written as a string; a boolean as 1 or 0.
    int integer(int fallback = 0) const;

private:
    std::shared_ptr<const void> node_;  ///< Keeps its whole document alive.
};

}  // namespace sb
