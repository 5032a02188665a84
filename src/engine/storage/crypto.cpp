#include "engine/storage/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/base/error.h"
#include "engine/base/owned.h"

namespace sb {
namespace {

constexpr std::string_view signature = "SBSAVE1\n";
constexpr int nonceSize = 12;
constexpr int tagSize = 16;
constexpr int digestSize = 32;

const unsigned char* in(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void require(int result) {
    if (result != 1) fail("the cryptography library failed");
}

std::string digest(std::string_view bytes) {
    std::string result(digestSize, '\0');
    require(EVP_Digest(bytes.data(), bytes.size(), out(result), nullptr, EVP_sha256(), nullptr));
    return result;
}

enum class Direction { Decrypt = 0, Encrypt = 1 };

/// Works in place. Encrypting fills `tag`; decrypting checks it.
bool runCipher(Direction direction, std::string& bytes, std::string_view password, std::string_view nonce,
               std::string& tag) {
    const Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> owner(EVP_CIPHER_CTX_new());
    EVP_CIPHER_CTX* cipher = owner.get();
    require(cipher != nullptr);
    const std::string key = digest(std::string(signature).append(password));
    require(EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, in(key), in(nonce), int(direction)));

    int written = 0;
    require(EVP_CipherUpdate(cipher, out(bytes), &written, in(bytes), int(bytes.size())));
    const bool encrypting = direction == Direction::Encrypt;
    if (!encrypting) require(EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()));
    if (EVP_CipherFinal_ex(cipher, out(bytes) + written, &written) != 1) return false;
    if (encrypting) require(EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()));
    return true;
}

}  // namespace

std::string encrypt(std::string bytes, std::string_view password) {
    const std::string nonce = secureRandomBytes(nonceSize);
    std::string tag(tagSize, '\0');
    require(runCipher(Direction::Encrypt, bytes, password, nonce, tag));
    bytes.insert(0, std::string(signature) + nonce + tag);
    return bytes;
}

std::optional<std::string> decrypt(std::string_view sealed, std::string_view password) {
    if (!sealed.starts_with(signature)) return std::nullopt;
    sealed.remove_prefix(signature.size());
    if (sealed.size() < nonceSize + tagSize) return std::nullopt;
    const std::string_view nonce = sealed.substr(0, nonceSize);
    std::string tag(sealed.substr(nonceSize, tagSize));
    std::string bytes(sealed.substr(nonceSize + tagSize));
    if (!runCipher(Direction::Decrypt, bytes, password, nonce, tag)) return std::nullopt;
    return bytes;
}

std::string withChecksum(std::string bytes) {
    bytes += digest(bytes);
    return bytes;
}

std::optional<std::string_view> verified(std::string_view bytes) {
    if (bytes.size() < digestSize) return std::nullopt;
    const std::string_view content = bytes.substr(0, bytes.size() - digestSize);
    if (!bytes.ends_with(digest(content))) return std::nullopt;
    return content;
}

std::string secureRandomBytes(int count) {
    std::string bytes(count, '\0');
    require(RAND_bytes(out(bytes), count));
    return bytes;
}

}  // namespace sb
