#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/pixels.h"

namespace sb {

inline constexpr int largestPictureSide = 4096;

/// How many pixels a picture needs to be drawn at its sharpest. None is whole.
struct ReadSize {
    int width = 0;
    int height = 0;

    bool whole() const { return width <= 0 || height <= 0; }
};

/// Reads PNG, JPEG or WebP from bytes that may come from anywhere. Nothing when they are no such picture
/// or when its header claims a side longer than the limit. Safe on any thread.
///
/// A JPEG or WebP larger than `atLeast` comes out smaller, though never below it, in eighths of its size:
/// a JPEG takes about as long as read whole, a WebP longer, but either then holds no more memory than the
/// window shows of it. PNG comes out whole.
std::optional<Pixels> decodePicture(std::string_view bytes, int largestSide = largestPictureSide,
                                    ReadSize atLeast = {});

/// Pixels, and whether they are fewer than their file has.
struct DecodedPicture {
    Pixels pixels;
    bool shrunk = false;
};

/// Reads a resource file and decodes it as `decodePicture` does. Nothing when it cannot be read or is no
/// such picture. Safe on any thread.
std::optional<DecodedPicture> decodePictureFile(const std::string& file, ReadSize atLeast = {});

std::string encodePng(const Pixels& pixels);
/// Drops the alpha channel.
std::string encodeJpeg(const Pixels& pixels, int quality = 75);

}  // namespace sb
