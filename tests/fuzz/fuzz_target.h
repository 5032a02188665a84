#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/base/list.h"

namespace sb {

/// One way in for bytes from outside. Its seeds, and every input that once broke it, lie in corpus/NAME.
struct FuzzTarget {
    std::string name;
    /// Throws if the game does not stand the input.
    void (*run)(std::string_view input);
    /// The input is lines of "key=value", and most mutations should go to the values.
    bool hasValueLines = false;
};

List<FuzzTarget>& fuzzTargets();

struct AddFuzzTargets {
    AddFuzzTargets(std::initializer_list<FuzzTarget> targets);
};

/// For a target that needs several files or replies: the pieces between lines of "--", padded to the count.
List<std::string> sectionsOf(std::string_view input, int count);

void require(bool holds, std::string_view promise);

}  // namespace sb
