/*
 * Replaces parameter names in a tree of scene data. `applied` rebuilds lists and records item by
 * item and passes texts to `appliedToText`, which looks the names up in `values_`. `takeName` does
 * the scanning wherever a name is expected, and `$$` stands for a plain dollar sign.
 */
#include "engine/scene/variables.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

namespace sb {
namespace {

/// Takes `name` or `(name)` off the front.
std::string takeName(std::string_view& text) {
    // `(row)_a` gives `row` and leaves `_a`, while `row_a` is one name. The result is empty when
    // no letter, digit or underscore comes first.
    const bool bracketed = text.starts_with('(');
    size_t end = bracketed;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
        ++end;
    const std::string name(text.substr(bracketed, end - bracketed));
    text.remove_prefix(end + (bracketed && text.substr(end).starts_with(')')));
    return name;
}

bool isOneName(const Data& value) {
    if (value.kind != Data::Kind::Text || !value.text.starts_with('$') || value.text.starts_with("$$"))
        return false;
    std::string_view rest = std::string_view(value.text).substr(1);
    // `takeName` shortens `rest`, so it has to run before the check that nothing is left.
    return !takeName(rest).empty() && rest.empty();
}

}  // namespace

std::optional<Data> Variables::applied(const Data& value) const {
    if (value.kind == Data::Kind::Text) return appliedToText(value);
    Data result{value.kind, value.key, {}, {}, value.file, value.line, value.scope};
    for (const Data& item : value.items) {
        auto done = applied(item);
        if (!done) continue;
        // Tests the item as it was before replacement, so a list written out in place stays
        // nested. With `$a` as [1, 2], the list [0, $a] becomes [0, 1, 2].
        if (value.kind == Data::Kind::List && done->kind == Data::Kind::List && isOneName(item)) {
            for (Data& entry : done->items) result.items.push_back(std::move(entry));
        } else {
            result.items.push_back(std::move(*done));
        }
    }
    return result;
}

bool Variables::namesNull(const Data& value) const {
    if (value.kind != Data::Kind::Text)
        return std::ranges::any_of(value.items, [this](const Data& item) { return namesNull(item); });
    std::string_view rest = value.text;
    for (size_t sign; (sign = rest.find('$')) != rest.npos;) {
        rest.remove_prefix(sign + 1);
        if (rest.starts_with('$')) {
            rest.remove_prefix(1);
            continue;
        }
        const auto found = values_.find(takeName(rest));
        // Unknown names are passed over here, while `appliedToText` rejects them.
        if (found != values_.end() && found->second.isNull()) return true;
    }
    return false;
}

std::optional<Data> Variables::appliedToText(const Data& value) const {
    Data result = value;
    std::string text;
    std::string_view rest = value.text;
    for (size_t sign; (sign = rest.find('$')) != rest.npos;) {
        const bool leading = rest.data() == value.text.data() && sign == 0;
        text += rest.substr(0, sign);
        rest.remove_prefix(sign + 1);
        if (rest.starts_with('$')) {
            text += '$';
            rest.remove_prefix(1);
            continue;
        }
        const std::string name = takeName(rest);
        const auto found = values_.find(name);
        if (found == values_.end()) value.reject(fmt::format("unknown parameter \"${}\"", name));
        if (leading) {
            // A path means what it meant in the file that gave it.
            result = found->second;
            result.key = value.key;
            // The name was the whole text, so the parameter comes back with its own kind: a list
            // stays a list.
            if (rest.empty()) return result.isNull() ? std::nullopt : std::optional(result);
        }
        // An entry can be left out as a whole, but a gap in a longer text cannot, so null is an
        // error here.
        if (found->second.isNull()) value.reject(fmt::format("the parameter \"{}\" must be given", name));
        text += found->second.asText();
    }
    result.text = text.append(rest);
    return result;
}

}  // namespace sb
