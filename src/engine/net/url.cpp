/*
 * Works on addresses as plain bytes: one function escapes a piece of text, the others check a
 * prefix without parsing the rest.
 */
#include "engine/net/url.h"

#include <fmt/core.h>

#include "engine/base/strings.h"

namespace sb {

std::string urlEncoded(std::string_view text) {
    constexpr std::string_view unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char character : text) {
        if (unreserved.find(character) != unreserved.npos) {
            encoded += character;
        } else {
            // The cast keeps bytes above 0x7F from being formatted as negative numbers: "é" in
            // UTF-8 becomes %C3%A9.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return encoded;
}

bool hasScheme(std::string_view url, std::string_view scheme) {
    for (const unsigned char character : url) {
        if (character <= ' ' || character == 0x7f) return false;
    }
    const std::string start = lowerCase(scheme) + ':';
    return !scheme.empty() && url.size() > start.size() && lowerCase(url).starts_with(start);
}

bool isWebAddress(std::string_view url) {
    if (!hasScheme(url, "http") && !hasScheme(url, "https")) return false;
    const std::string_view rest = url.substr(url.find(':') + 1);
    return rest.starts_with("//") && rest.size() > 2 && rest.find_first_of("/?#", 2) != 2;
}

}  // namespace sb
