#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/pixels.h"

namespace sb {

inline constexpr int largestPictureSide = 4096;

/// Reads PNG, JPEG or WebP from bytes that may come from anywhere. Nothing when they are no such picture
/// or when its header claims a side longer than the limit. Safe on any thread.
std::optional<Pixels> decodePicture(std::string_view bytes, int largestSide = largestPictureSide);

std::string encodePng(const Pixels& pixels);
/// Drops the alpha channel.
std::string encodeJpeg(const Pixels& pixels, int quality = 75);

}  // namespace sb
