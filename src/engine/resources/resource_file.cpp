#include "engine/resources/resource_file.h"

#include <filesystem>
#include <fstream>

namespace sb {

std::optional<std::string> readResourceFile(const std::string& path) {
    std::error_code problem;
    const auto size = std::filesystem::file_size(path, problem);
    if (problem) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

}  // namespace sb
