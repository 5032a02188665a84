#pragma once

#include <string>
#include <string_view>

#include "engine/base/strings.h"

namespace sb {

/// As much of a server's words as belongs in the log, without control characters.
inline std::string excerpt(std::string_view reply) {
    constexpr std::size_t longest = 200;
    std::u32string text = decodeUtf8(reply.substr(0, longest));
    for (char32_t& character : text) {
        if (character < U' ') character = U' ';
    }
    return encodeUtf8(text) + (reply.size() > longest ? "..." : "");
}

}  // namespace sb
