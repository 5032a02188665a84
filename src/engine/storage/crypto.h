#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sb {

/// AES-256-GCM under a fresh nonce. The key is a plain hash of the password, which must be a random
/// value and not one that a person chose.
std::string encrypt(std::string bytes, std::string_view password);
/// Nothing if the password is wrong or a byte has changed.
std::optional<std::string> decrypt(std::string_view sealed, std::string_view password);

/// Appends a digest, so that damage to an unencrypted file shows.
std::string withChecksum(std::string bytes);
/// The bytes before the digest, if it is theirs.
std::optional<std::string_view> verified(std::string_view bytes);

/// Unpredictable, unlike the game's random source.
std::string secureRandomBytes(int count);

}  // namespace sb
