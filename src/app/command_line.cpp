/*
 * Walks through the words with one index, and remembers the option last taken so that a bad value
 * after it can be reported by name.
 */
#include "app/command_line.h"

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace sb {

bool CommandLine::take(std::string_view option) {
    if (atEnd() || words_[next_] != option) return false;
    option_ = words_[next_++];
    return true;
}

std::string CommandLine::text() {
    if (!hasValue() || words_[next_].empty()) fail("{} needs a value", option_);
    return words_[next_++];
}

int CommandLine::number() {
    const std::string word = text();
    // A word that is no number becomes -1 and so fails like a negative one.
    const int value = parseInt(word).value_or(-1);
    if (value < 0) fail("{} needs a whole number, not \"{}\"", option_, word);
    return value;
}

WindowSize CommandLine::size() {
    constexpr int shortestSide = 90;
    constexpr int longestSide = 8192;
    const std::string word = text();
    const List<std::string> sides = split(word, 'x');
    const auto side = [&](int index) {
        // Without exactly two parts each side counts as 0, below the minimum, so "1920" fails and
        // no missing part is read.
        const int pixels = sides.size() == 2 ? parseInt(sides[index]).value_or(0) : 0;
        if (pixels < shortestSide || pixels > longestSide) {
            fail("{} needs a size such as 1920x1080, not \"{}\"", option_, word);
        }
        return pixels;
    };
    return {side(0), side(1)};
}

void CommandLine::rejectNext() const {
    fail("unknown option \"{}\"; --help lists them", words_[next_]);
}

}  // namespace sb
