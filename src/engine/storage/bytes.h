#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sb {

/// Builds a stored file: numbers as four bytes, lowest first, and texts behind their length.
class ByteWriter {
public:
    explicit ByteWriter(std::string_view signature = {}) : bytes_(signature) {}

    void number(std::size_t value) {
        const char bytes[] = {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
        bytes_.append(bytes, sizeof bytes);
    }
    void text(std::string_view value) {
        number(value.size());
        bytes_ += value;
    }
    void reserve(std::size_t size) { bytes_.reserve(size); }
    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

/// Reads what `ByteWriter` wrote. Past the end it gives zeros and empty texts, and is no longer `ok`.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes, std::string_view signature = {}) : rest_(bytes) {
        ok_ = take(signature.size()) == signature;
    }

    std::uint32_t number() {
        std::uint32_t value = 0;
        const std::string_view bytes = take(4);
        for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
            value = value << 8 | std::uint8_t(*byte);
        return value;
    }
    std::string_view text() { return take(number()); }

    bool ok() const { return ok_; }
    /// Whether there was just what was read.
    bool finished() const { return ok_ && rest_.empty(); }

private:
    std::string_view take(std::size_t count) {
        if (count > rest_.size()) ok_ = false;
        if (!ok_) return {};
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    std::string_view rest_;
    bool ok_ = true;
};

}  // namespace sb
