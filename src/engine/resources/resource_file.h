#pragma once

#include <optional>
#include <string>

namespace sb {

/// Far more than any picture, font or sound of the game takes.
constexpr long largestResourceFile = 256L << 20;

/// The whole of a file that an index names; nothing when it cannot be read, is no plain file or is larger
/// than `largestResourceFile`.
std::optional<std::string> readResourceFile(const std::string& path);

}  // namespace sb
