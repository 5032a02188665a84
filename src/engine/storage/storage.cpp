/*
 * Ties the parts of storage to one data folder and commits them together. It also makes or loads
 * the install's identifier, a line of hex digits in a file of its own.
 */
#include "engine/storage/storage.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/crypto.h"

namespace sb {
namespace {

const std::string identifierFile = "device-id";
constexpr int identifierBytes = 16;

std::string newIdentifier() {
    std::string digits;
    // Two digits for each byte, so 10 becomes "0a" and 16 bytes give the 32 digits that
    // `parseIdentifier` requires.
    for (const unsigned char byte : secureRandomBytes(identifierBytes)) digits += fmt::format("{:02x}", byte);
    return digits;
}

std::optional<std::string> parseIdentifier(std::string_view bytes) {
    const std::string digits(trimmed(bytes));
    if (digits.size() != 2 * identifierBytes) return std::nullopt;
    if (digits.find_first_not_of("0123456789abcdef") != digits.npos) return std::nullopt;
    return digits;
}

}  // namespace

Storage::Storage(const std::string& folder) : Storage(openDiskFolder(folder)) {}

Storage::Storage(std::unique_ptr<FileSystem> disk) : folder_(std::move(disk), identifierFile) {
    // At once, because it seals the first commit's journal too.
    deviceIdentifier();
}

bool Storage::commit() {
    // Both stages only pass their changes to the folder, so they must run before its commit to be
    // part of it.
    preferences_.stage();
    savePackage_.stage();
    return folder_.commit();
}

const std::string& Storage::deviceIdentifier() {
    if (!deviceIdentifier_.empty()) return deviceIdentifier_;
    if (auto stored = folder_.load(identifierFile, parseIdentifier)) return deviceIdentifier_ = *stored;
    // A new identifier is normal on a first run. An existing default save shows that there was an
    // earlier one.
    if (folder_.read(std::string(SavePackage::defaultFile))) {
        log::warning("\"{}\" in {} is lost, and the saves cannot be read without it", identifierFile,
                     folder_.location());
    }
    deviceIdentifier_ = newIdentifier();
    // Lasts only from the next commit on. `parseIdentifier` trims the line end away again.
    folder_.write(identifierFile, deviceIdentifier_ + "\n");
    return deviceIdentifier_;
}

const std::string& deviceIdentifier() {
    return storage().deviceIdentifier();
}

}  // namespace sb
