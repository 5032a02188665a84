/*
 * Reads, writes, lists and hashes files for the bake. Failures to read or write throw with the
 * file's name, and listings come sorted, so that digests built from them can be repeated.
 */
#include "bake/files.h"

#include <algorithm>
#include <array>
#include <fstream>

#include <fmt/format.h>
#include <openssl/sha.h>

#include "engine/base/error.h"

namespace sb::bake {

namespace fs = std::filesystem;

std::string readFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) fail("cannot read {}", file.string());
    std::string bytes(fs::file_size(file), '\0');
    if (!in.read(bytes.data(), std::ssize(bytes))) fail("cannot read {}", file.string());
    return bytes;
}

void writeFile(const Path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // The draft lies beside the target, hence on the same file system, where a rename replaces the
    // old file in one step.
    const Path draft = file.string() + ".draft";
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Closing flushes what is still buffered, so the check after it also catches a disk that fills
    // up late.
    out.close();
    if (!out) fail("cannot write {}", file.string());
    fs::rename(draft, file);
}

std::vector<Path> filesUnder(const Path& folder) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order of its own.
    std::sort(files.begin(), files.end());
    return files;
}

std::string digest(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> sum{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), sum.data());
    // Two digits a byte, so 10 becomes "0a" and the 32 bytes give 64 characters.
    return fmt::format("{:02x}", fmt::join(sum, ""));
}

}  // namespace sb::bake
