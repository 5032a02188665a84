#include "engine/audio/clip_length.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace sb {
namespace {

constexpr std::streamoff headSize = 1024;
constexpr std::streamoff largestOggPage = 65307;

/// Little-endian; what lies past the end counts as zero.
std::uint32_t numberAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < 4 && offset + i < bytes.size(); ++i) {
        number |= std::uint32_t{static_cast<std::uint8_t>(bytes[offset + i])} << 8 * i;
    }
    return number;
}

std::optional<double> seconds(double amount, std::uint32_t perSecond) {
    return perSecond > 0 ? std::optional(amount / perSecond) : std::nullopt;
}

std::optional<double> waveLength(std::string_view head, std::streamoff fileSize) {
    std::uint32_t bytesPerSecond = 0;
    for (std::size_t chunk = 12; chunk + 8 <= head.size();) {
        const std::size_t size = numberAt(head, chunk + 4);
        if (head.substr(chunk, 4) == "fmt ") bytesPerSecond = numberAt(head, chunk + 16);
        // A file that was written to a pipe claims more data than it has.
        if (head.substr(chunk, 4) == "data")
            return seconds(std::min<double>(size, fileSize - chunk - 8), bytesPerSecond);
        chunk += 8 + size + size % 2;
    }
    return std::nullopt;
}

/// The first page gives the sample rate, and the last one the number of samples up to its end.
std::optional<double> vorbisLength(std::string_view head, std::string_view tail) {
    const std::size_t identification = head.find("\x01vorbis");
    const std::size_t lastPage = tail.rfind(std::string_view("OggS\0", 5));
    if (identification == head.npos || lastPage == tail.npos) return std::nullopt;
    return seconds(numberAt(tail, lastPage + 6), numberAt(head, identification + 12));
}

}  // namespace

std::optional<double> clipLength(const std::string& file) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = stream.tellg();
    if (size <= 0) return std::nullopt;
    const auto read = [&](std::streamoff from, std::streamoff most) {
        std::string bytes(std::min(most, size - from), '\0');
        stream.seekg(from).read(bytes.data(), std::ssize(bytes));
        return bytes;
    };
    const std::string head = read(0, headSize);
    if (head.starts_with("RIFF")) return waveLength(head, size);
    return vorbisLength(head, read(size - std::min(size, largestOggPage), largestOggPage));
}

}  // namespace sb
