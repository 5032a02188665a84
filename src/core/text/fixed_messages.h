#pragma once

#include <string>

namespace sb {

/// A message in more languages than the text tables have.
struct langChange {
    /// That the previous level must be passed first, in the device's language.
    static std::string text1();
};

}  // namespace sb
