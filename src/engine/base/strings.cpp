/*
 * Splits, trims, searches and converts text. Number parsing goes through one strict helper that
 * accepts a text only as a whole and answers with nothing otherwise; `toInt` turns that into an
 * `Error`. The UTF-8 pair converts between bytes and code points, and decoding replaces malformed
 * input instead of failing.
 */
#include "engine/base/strings.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

#include "engine/base/error.h"

namespace sb {
namespace {

// `from_chars` stops at the first character that does not fit, so the end is compared too: "12px"
// gives nothing, and so does a number too large for the type.
template <class T, class... Options>
std::optional<T> parseWhole(std::string_view text, Options... options) {
    T value{};
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value, options...);
    if (status != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// `from_chars` takes neither blanks nor a leading plus. The plus of "+-5" is left in place so that
// the parse fails instead of reading -5.
std::string_view bareNumber(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

}  // namespace

// The parts point into the caller's text and must not outlive it. Empty parts are kept: "a,,b"
// gives three, and an empty text gives one empty part.
List<std::string_view> splitViews(std::string_view text, char separator) {
    List<std::string_view> parts;
    parts.reserve(std::count(text.begin(), text.end(), separator) + 1);
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        parts.push_back(text.substr(0, end));
    }
    parts.push_back(text);
    return parts;
}

List<std::string> split(std::string_view text, char separator) {
    List<std::string> parts;
    parts.reserve(std::count(text.begin(), text.end(), separator) + 1);
    for (const std::string_view part : splitViews(text, separator)) parts.emplace_back(part);
    return parts;
}

std::string join(const List<std::string>& parts, std::string_view separator) {
    std::string text;
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0) text += separator;
        text += parts[i];
    }
    return text;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The search goes on behind each match, so inserted text is not searched again: replacing "aa" by
// "b" in "aaa" gives "ba". An empty `from` would match forever, so it leaves the text as it is.
std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

// Changes ASCII letters only, which leaves the bytes of longer UTF-8 characters intact.
std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

std::optional<int> parseInt(std::string_view text) {
    return parseWhole<int>(bareNumber(text));
}

std::optional<float> parseFloat(std::string_view text) {
    const auto value = parseWhole<float>(bareNumber(text));
    // `from_chars` also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<Color> parseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    const auto digits = parseWhole<unsigned>(text.substr(1), 16);
    if (!digits) return std::nullopt;
    // Six digits get an opaque alpha: "#ff8000" becomes 0xff8000ff, so red and alpha are 1, green
    // is 128/255 and blue is 0.
    const unsigned rgba = text.size() == 7 ? *digits << 8 | 0xff : *digits;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

int toInt(std::string_view text) {
    const auto value = parseInt(text);
    if (!value) fail("\"{}\" is not an integer", text);
    return *value;
}

std::u32string decodeUtf8(std::string_view text) {
    // The lowest code point that needs each length, indexed by that length; a lower one is an
    // overlong form and is refused.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    std::u32string result;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading one bits give the sequence's length in bytes; 0 means ASCII, and 1 is a
        // stray continuation byte, which is refused below.
        const int length = std::countl_one(lead);
        if (length == 0) {
            result += lead;
            continue;
        }
        char32_t code = lead & (0x7f >> length);
        int read = 1;
        // Stops before a byte that is not a continuation, so a cut-off sequence costs one
        // replacement character and the next character is still read.
        for (; read < length && i < text.size() && (text[i] & 0xc0) == 0x80; ++read) {
            code = code << 6 | (text[i++] & 0x3f);
        }
        const bool valid = length >= 2 && length <= 4 && read == length && code >= smallest[length] &&
                           code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
        result += valid ? code : U'\ufffd';
    }
    return result;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr unsigned leads[] = {0, 0xc0, 0xe0, 0xf0};
    std::string result;
    for (const char32_t code : text) {
        // Counts the bytes after the lead. U+20AC has 2, so the lead is 0xe0 | 0x2, and six bits
        // each go into 0x82 and 0xac.
        const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        result += static_cast<char>(leads[trailing] | code >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) result += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
    }
    return result;
}

}  // namespace sb
