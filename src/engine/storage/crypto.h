#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sb {

/// AES-256-GCM under a fresh nonce. The key is a plain hash of the password, which must be a random
/// value and not one that a person chose. The file's name is authenticated too, so that the file decrypts
/// under no other name.
std::string encrypt(std::string bytes, std::string_view password, std::string_view name);

struct Decrypted {
    std::string bytes;
    bool unbound = false;  ///< In the first form, which bound no name: to be written again.
};
/// Nothing if the password or the name is wrong, or a byte has changed.
std::optional<Decrypted> decrypt(std::string_view sealed, std::string_view password, std::string_view name);

/// Appends a digest, so that damage to an unencrypted file shows.
std::string withChecksum(std::string bytes);
/// The bytes before the digest, if it is theirs.
std::optional<std::string_view> verified(std::string_view bytes);

/// Appends a digest keyed with `key`, so that only a holder of the key can make one that fits.
std::string withSeal(std::string bytes, std::string_view key);
/// The bytes before the keyed digest, if it is theirs. Nothing for an empty key.
std::optional<std::string_view> unsealed(std::string_view bytes, std::string_view key);

/// Unpredictable, unlike the game's random source.
std::string secureRandomBytes(int count);

}  // namespace sb
