#pragma once

#include "bake/pictures/raster.h"

namespace sb::bake {

/// The contents of a picture file.
struct Encoded {
    std::string extension;
    std::string bytes;
};

/// JPEG for an opaque picture, which decodes fastest; otherwise lossless WebP with straight alpha.
Encoded encode(const Raster& raster);

}  // namespace sb::bake
