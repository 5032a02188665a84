/*
 * Seals content for storage in three ways and opens it again, using OpenSSL. Encrypted bytes carry
 * a signature, nonce and tag in front of the ciphertext; a checksum or a keyed seal is instead 32
 * bytes behind content that stays readable. Opening gives nothing when the input is too short or
 * does not match, while a failing library call goes through `require` and raises an error.
 */
#include "engine/storage/crypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "engine/base/error.h"
#include "engine/base/owned.h"

namespace sb {
namespace {

/// The first form bound nothing but the password: a file of one name decrypted as any other. Both derive
/// the key from it.
constexpr std::string_view unboundSignature = "SBSAVE1\n";
constexpr std::string_view signature = "SBSAVE2\n";
// The length GCM expects by default. `runCipher` sets no other, so the two must agree.
constexpr int nonceSize = 12;
constexpr int tagSize = 16;
constexpr int digestSize = 32;

const unsigned char* in(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// OpenSSL reports failure as 0 or a negative number, so only 1 passes.
void require(int result) {
    if (result != 1) fail("the cryptography library failed");
}

std::string digest(std::string_view bytes) {
    std::string result(digestSize, '\0');
    require(EVP_Digest(bytes.data(), bytes.size(), out(result), nullptr, EVP_sha256(), nullptr));
    return result;
}

enum class Direction { Decrypt = 0, Encrypt = 1 };

/// Works in place. Encrypting fills `tag`; decrypting checks it, and that `bound` is what it was.
bool runCipher(Direction direction, std::string& bytes, std::string_view password, std::string_view bound,
               std::string_view nonce, std::string& tag) {
    const Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> owner(EVP_CIPHER_CTX_new());
    EVP_CIPHER_CTX* cipher = owner.get();
    require(cipher != nullptr);
    const std::string key = digest(std::string(unboundSignature).append(password));
    require(EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, in(key), in(nonce), int(direction)));

    int written = 0;
    // A null output makes GCM authenticate these bytes without encrypting them. They have to go in
    // before the content.
    if (!bound.empty()) require(EVP_CipherUpdate(cipher, nullptr, &written, in(bound), int(bound.size())));
    require(EVP_CipherUpdate(cipher, out(bytes), &written, in(bytes), int(bytes.size())));
    const bool encrypting = direction == Direction::Encrypt;
    // The expected tag must be in place before the final call, which compares it; when encrypting,
    // the tag exists only after that call.
    if (!encrypting) require(EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()));
    if (EVP_CipherFinal_ex(cipher, out(bytes) + written, &written) != 1) return false;
    if (encrypting) require(EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()));
    return true;
}

}  // namespace

std::string encrypt(std::string bytes, std::string_view password, std::string_view name) {
    // The same password always gives the same key, and GCM protects nothing once a nonce repeats
    // under one key.
    const std::string nonce = secureRandomBytes(nonceSize);
    std::string tag(tagSize, '\0');
    require(runCipher(Direction::Encrypt, bytes, password, name, nonce, tag));
    // 8 + 12 + 16 bytes go in front, so 100 bytes of content become 136.
    bytes.insert(0, std::string(signature) + nonce + tag);
    return bytes;
}

std::optional<Decrypted> decrypt(std::string_view sealed, std::string_view password, std::string_view name) {
    const bool bound = sealed.starts_with(signature);
    if (!bound && !sealed.starts_with(unboundSignature)) return std::nullopt;
    // Both signatures are 8 bytes long, so one length serves either form.
    sealed.remove_prefix(signature.size());
    if (sealed.size() < nonceSize + tagSize) return std::nullopt;
    const std::string_view nonce = sealed.substr(0, nonceSize);
    std::string tag(sealed.substr(nonceSize, tagSize));
    std::string bytes(sealed.substr(nonceSize + tagSize));
    // On a mismatch `bytes` already holds decrypted but unproven content, so it is dropped here.
    if (!runCipher(Direction::Decrypt, bytes, password, bound ? name : "", nonce, tag)) return std::nullopt;
    return Decrypted{std::move(bytes), !bound};
}

std::string withChecksum(std::string bytes) {
    bytes += digest(bytes);
    return bytes;
}

// The result is a view into the caller's `bytes` and lasts no longer than they do. Input of
// exactly 32 bytes can hold empty content.
std::optional<std::string_view> verified(std::string_view bytes) {
    if (bytes.size() < digestSize) return std::nullopt;
    const std::string_view content = bytes.substr(0, bytes.size() - digestSize);
    if (!bytes.ends_with(digest(content))) return std::nullopt;
    return content;
}

std::string withSeal(std::string bytes, std::string_view key) {
    std::string seal(digestSize, '\0');
    unsigned int size = digestSize;
    require(HMAC(EVP_sha256(), key.data(), int(key.size()), in(bytes), bytes.size(), out(seal), &size) !=
            nullptr);
    return bytes += seal;
}

std::optional<std::string_view> unsealed(std::string_view bytes, std::string_view key) {
    if (bytes.size() < digestSize || key.empty()) return std::nullopt;
    const std::string_view content = bytes.substr(0, bytes.size() - digestSize);
    const std::string expected = withSeal(std::string(content), key);
    // Takes equally long wherever the first difference lies, so timing tells nothing about the
    // expected seal.
    if (CRYPTO_memcmp(expected.data() + content.size(), bytes.data() + content.size(), digestSize) != 0)
        return std::nullopt;
    return content;
}

std::string secureRandomBytes(int count) {
    std::string bytes(count, '\0');
    // A failure must stop here, or the zeros from the line above would pass for random bytes.
    require(RAND_bytes(out(bytes), count));
    return bytes;
}

}  // namespace sb
