#pragma once

#include <optional>
#include <string>

namespace sb {

/// The whole of a file that an index names; nothing when it cannot be read.
std::optional<std::string> readResourceFile(const std::string& path);

}  // namespace sb
