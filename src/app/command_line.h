#pragma once

#include <string>

#include "engine/base/list.h"

namespace sb {

struct WindowSize {
    int width = 1136;
    int height = 640;
};

/// The words after a program's name, taken one by one. A bad one is an `Error` of one line.
class CommandLine {
public:
    CommandLine(int count, char** words) : words_(words + 1, words + count) {}

    bool atEnd() const { return next_ == words_.size(); }
    /// Moves past the next word if it is this option.
    bool take(std::string_view option);
    /// Whether a word follows that is no option.
    bool hasValue() const { return !atEnd() && !words_[next_].starts_with("-"); }

    /// The value of the option just taken.
    std::string text();
    int number();
    WindowSize size();

    [[noreturn]] void rejectNext() const;

private:
    List<std::string> words_;
    int next_ = 0;
    std::string option_;
};

}  // namespace sb
