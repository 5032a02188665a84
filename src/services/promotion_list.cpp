/*
 * Turns the text of a promotion list into store addresses keyed by index. The size and line limits
 * are checked before anything is split, then each line is cut into fields and filtered. A short
 * line or a repeated index stops the reading, but the entries before it stay in the result. The
 * flag for a whole list is set only after the loop has run to its end, so a caller can tell a
 * partial list from a full one.
 */
#include "services/promotion_list.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "services/excerpt.h"

namespace sb {
namespace {

std::string_view withoutFirstCharacter(std::string_view text) {
    const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
    // Starts one byte in and passes over UTF-8 continuation bytes, so a mark such as EF BB BF goes
    // as one character. The text must not be empty, which read() has made sure of.
    return {std::find_if_not(text.begin() + 1, text.end(), continuesCharacter), text.end()};
}

/// An index becomes part of an address, so it may be nothing but digits.
std::optional<int> indexNumber(const std::string& index) {
    return index.find_first_not_of("0123456789") == index.npos ? parseInt(index) : std::nullopt;
}

}  // namespace

PromotionList PromotionList::read(std::string_view file, const std::string& ownGameId) {
    constexpr std::size_t mostBytes = 64 * 1024;
    PromotionList list;
    if (file.empty() || file.size() > mostBytes || std::count(file.begin(), file.end(), '\n') > mostLines) {
        log::warning("a promotion list is empty or too long");
        return list;
    }

    List<int> numbers;
    for (const std::string& line : split(replaced(withoutFirstCharacter(file), "\r", ""), '\n')) {
        if (trimmed(line).empty()) continue;
        log::info("{}", excerpt(line));
        const List<std::string> fields = split(line, '|');
        // This comes before the index is looked at, so our own entry neither takes up a number nor
        // counts as a repeat.
        if (fields.size() >= 3 && fields[2] == ownGameId) continue;

        const std::optional<int> number = fields.size() >= 3 ? indexNumber(fields[1]) : std::nullopt;
        // Numbers are compared rather than their text, so "07" after "7" is a repeat.
        if (fields.size() < 3 || (number && numbers.contains(*number))) {
            log::warning("a promotion list breaks off at \"{}\"", excerpt(line));
            return list;
        }
        if (number) {
            numbers.push_back(*number);
            list.addresses[fields[1]] = fields[0];
        } else {
            log::warning("the promotion entry \"{}\" has no index", excerpt(line));
        }
    }
    list.whole = true;
    return list;
}

}  // namespace sb
