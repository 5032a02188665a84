/*
 * Turns a raster into the bytes of a picture file, held in memory, and picks the format by whether
 * the pixels are opaque. The JPEG path hands the raster's rows to libjpeg as they are and loses
 * alpha. The WebP path undoes premultiplication in a copy first, so neither path changes the
 * raster.
 */
#include "bake/pictures/encoding.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <webp/encode.h>

#include "engine/base/error.h"

namespace sb::bake {
namespace {

constexpr int jpegQuality = 94;

std::string jpeg(const Raster& raster) {
    jpeg_compress_struct job;
    jpeg_error_mgr errors;
    job.err = jpeg_std_error(&errors);
    jpeg_create_compress(&job);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&job, &buffer, &size);
    job.image_width = raster.width();
    job.image_height = raster.height();
    job.input_components = 4;
    // A pixel is a 32-bit word with alpha on top, so on a little-endian machine its bytes run
    // blue, green, red, alpha. The fourth is skipped.
    job.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&job);
    jpeg_set_quality(&job, jpegQuality, TRUE);
    // Colour at full resolution keeps ink lines clean.
    job.comp_info[0].h_samp_factor = job.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&job, TRUE);
    for (int y = 0; y < raster.height(); ++y) {
        auto row = reinterpret_cast<JSAMPROW>(const_cast<uint32_t*>(&raster.pixels()[y * raster.width()]));
        jpeg_write_scanlines(&job, &row, 1);
    }
    jpeg_finish_compress(&job);
    jpeg_destroy_compress(&job);
    std::string bytes(reinterpret_cast<char*>(buffer), size);
    // The buffer from jpeg_mem_dest belongs to the caller; destroying the job does not free it.
    std::free(buffer);
    return bytes;
}

// Divides colour by alpha, rounding to nearest: 0x80400000 has alpha 128 and red 64, so red
// becomes (64 * 255 + 64) / 128 = 128. The early return also avoids dividing by zero, and the cap
// keeps a channel from spilling into its neighbour.
uint32_t straight(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) return pixel;
    const auto channel = [&](int shift) {
        return std::min(255U, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

std::string webp(const Raster& raster) {
    std::vector<uint32_t> pixels(raster.pixels().begin(), raster.pixels().end());
    for (uint32_t& pixel : pixels) pixel = straight(pixel);

    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, 1) || !WebPPictureInit(&picture)) {
        fail("the WebP library does not match its headers");
    }
    std::string bytes;
    picture.use_argb = 1;
    picture.width = picture.argb_stride = raster.width();
    picture.height = raster.height();
    picture.argb = pixels.data();
    picture.custom_ptr = &bytes;
    // The library takes a plain function pointer, so the lambda captures nothing and reaches the
    // string through custom_ptr.
    picture.writer = [](const uint8_t* data, size_t size, const WebPPicture* self) {
        static_cast<std::string*>(self->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
        return 1;
    };
    const bool encoded = WebPEncode(&config, &picture);
    WebPPictureFree(&picture);
    if (!encoded) fail("cannot be encoded as WebP");
    return bytes;
}

}  // namespace

Encoded encode(const Raster& raster) {
    return raster.opaque() ? Encoded{".jpg", jpeg(raster)} : Encoded{".webp", webp(raster)};
}

}  // namespace sb::bake
