#include "engine/scene/variables.h"

#include <cctype>

#include <fmt/core.h>

namespace sb {
namespace {

/// Takes `name` or `(name)` off the front.
std::string takeName(std::string_view& text) {
    const bool bracketed = text.starts_with('(');
    size_t end = bracketed;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
        ++end;
    const std::string name(text.substr(bracketed, end - bracketed));
    text.remove_prefix(end + (bracketed && text.substr(end).starts_with(')')));
    return name;
}

}  // namespace

std::optional<Data> Variables::applied(const Data& value) const {
    if (value.kind == Data::Kind::Text) return appliedToText(value);
    Data result{value.kind, value.key, {}, {}, value.file, value.line, value.scope};
    for (const Data& item : value.items) {
        if (auto done = applied(item)) result.items.push_back(std::move(*done));
    }
    return result;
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
            if (rest.empty()) return result.isNull() ? std::nullopt : std::optional(result);
        }
        if (found->second.isNull()) value.reject(fmt::format("the parameter \"{}\" must be given", name));
        text += found->second.asText();
    }
    result.text = text.append(rest);
    return result;
}

}  // namespace sb
