/*
 * Decodes PNG, JPEG and WebP data into RGBA pixels, and encodes pixels as PNG or JPEG. The first
 * bytes of the data choose the reader, and each reader checks the size in the header before making
 * room for the pixels. JPEG and WebP can be shrunk while decoding, in eighths of a side, to the
 * smallest step that still covers the size asked for; PNG is read whole. Decoding that fails
 * returns nothing, while encoding that fails is raised through fail.
 */
#include "engine/resources/picture_codec.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <png.h>
#include <webp/decode.h>

#include "engine/base/error.h"
#include "engine/resources/resource_file.h"

namespace sb {
namespace {

const std::uint8_t* unsignedBytes(std::string_view bytes) {
    return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

// Takes 64-bit sides so that the libraries' unsigned sizes keep their value and cannot turn
// negative.
bool fits(std::int64_t width, std::int64_t height, int largestSide) {
    return width > 0 && height > 0 && width <= largestSide && height <= largestSide;
}

/// The share of a picture of that size that keeps `atLeast`, at most 1.
double shareFor(ReadSize atLeast, std::int64_t width, std::int64_t height) {
    // The larger of the two ratios wins, so that neither side falls short. Keeping 300 x 200 of
    // 1000 x 500 gives 0.3 and 0.4, hence 0.4.
    if (atLeast.whole()) return 1;
    return std::min(1.0, std::max(static_cast<double>(atLeast.width) / width,
                                  static_cast<double>(atLeast.height) / height));
}

/// The fewest eighths of a side that keep `atLeast`, from 1 to 8, as the JPEG library shrinks.
int eighthsFor(ReadSize atLeast, std::int64_t width, std::int64_t height) {
    // A share of 0.4 is 3.2 eighths, so 4 are kept and 1000 x 500 becomes 500 x 250. The tiny
    // subtraction stops a rounding error just above a whole number from costing another eighth.
    return std::clamp(static_cast<int>(std::ceil(shareFor(atLeast, width, height) * 8 - 1e-9)), 1, 8);
}

// Rounds up, so a side of at least 1 never becomes 0: 3 eighths of 101 are 37.875, which gives 38.
int eighthsOf(int side, int eighths) {
    return (side * eighths + 7) / 8;
}

// Ignores the size asked for and leaves the shrunk flag alone, since it does not scale.
bool readPng(std::string_view bytes, int largestSide, ReadSize, Pixels& out, bool&) {
    png_image png{.version = PNG_IMAGE_VERSION};
    bool read = png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) &&
                fits(png.width, png.height, largestSide);
    if (read) {
        out = Pixels(static_cast<int>(png.width), static_cast<int>(png.height));
        // Reading the header sets the file's own format, so the wanted one is set afterwards and
        // the library converts to it.
        png.format = PNG_FORMAT_RGBA;
        read = png_image_finish_read(&png, nullptr, out.data(), 0, nullptr);
    }
    // Also needed when the size is refused, since the reading that was begun still holds memory.
    png_image_free(&png);
    return read;
}

bool readWebp(std::string_view bytes, int largestSide, ReadSize atLeast, Pixels& out, bool& shrunk) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config) ||
        WebPGetFeatures(unsignedBytes(bytes), bytes.size(), &config.input) != VP8_STATUS_OK) {
        return false;
    }
    const int width = config.input.width;
    const int height = config.input.height;
    if (!fits(width, height, largestSide)) return false;
    // The library averages the colours premultiplied, so that those of clear pixels do not bleed into their
    // neighbours. That takes longer than the decoding, but mostly on the threads that read ahead.
    const int eighths = eighthsFor(atLeast, width, height);
    out = Pixels(eighthsOf(width, eighths), eighthsOf(height, eighths));
    shrunk = eighths < 8;
    config.options.use_scaling = shrunk;
    config.options.scaled_width = out.width();
    config.options.scaled_height = out.height();
    config.output.colorspace = MODE_RGBA;
    // The decoder writes straight into the pixels of `out`, so there is no buffer of the library's
    // to copy or free. They must already have the scaled size.
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = &out.data()->r;
    config.output.u.RGBA.stride = out.width() * static_cast<int>(sizeof(Rgba));
    config.output.u.RGBA.size = out.count() * sizeof(Rgba);
    return WebPDecode(unsignedBytes(bytes), bytes.size(), &config) == VP8_STATUS_OK;
}

/// Turns every complaint of the JPEG library, which would print or exit, into a jump to `escape`.
struct JpegTrouble : jpeg_error_mgr {
    JpegTrouble() {
        // Fills in the library's default handlers, so the two replacements have to come after it.
        jpeg_std_error(this);
        error_exit = giveUp;
        emit_message = [](j_common_ptr jpeg, int level) {
            // Negative levels are warnings about corrupt data, and the picture is given up instead
            // of being shown half broken. Other levels are only traces and are dropped.
            const bool damagedData = level < 0;
            if (damagedData) giveUp(jpeg);
        };
    }

    // The library's error handler must not return. The cast holds because both users of the
    // library set `err` to a JpegTrouble.
    [[noreturn]] static void giveUp(j_common_ptr jpeg) {
        std::longjmp(static_cast<JpegTrouble*>(jpeg->err)->escape, 1);
    }

    std::jmp_buf escape;
};

/// A progressive file of thousands of tiny scans would take minutes to decode.
void limitScans(j_common_ptr jpeg) {
    // The library calls this as it works, so decoding stops at scan 101 and not after the whole
    // file.
    if (reinterpret_cast<j_decompress_ptr>(jpeg)->input_scan_number > 100) JpegTrouble::giveUp(jpeg);
}

bool readJpeg(std::string_view bytes, int largestSide, ReadSize atLeast, Pixels& out, bool& shrunk) {
    JpegTrouble trouble;
    jpeg_progress_mgr progress{.progress_monitor = limitScans};
    jpeg_decompress_struct jpeg{.err = &trouble};
    // Returns 0 at first, and 1 when a complaint jumps back here. The struct starts out zeroed, so
    // destroying it is valid even if creating it failed.
    if (setjmp(trouble.escape)) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }
    jpeg_create_decompress(&jpeg);
    // Creating the decompressor clears the struct except for `err`, so the monitor can only be
    // attached now.
    jpeg.progress = &progress;
    jpeg_mem_src(&jpeg, unsignedBytes(bytes), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    if (!fits(jpeg.image_width, jpeg.image_height, largestSide)) std::longjmp(trouble.escape, 1);
    // A side of n eighths is rounded up.
    jpeg.scale_num = eighthsFor(atLeast, jpeg.image_width, jpeg.image_height);
    jpeg.scale_denom = 8;
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    // Compared by size, not by eighths, because rounding up can undo the shrinking: 7 eighths of a
    // 5 x 5 picture are still 5 x 5.
    shrunk = jpeg.output_width < jpeg.image_width || jpeg.output_height < jpeg.image_height;
    out = Pixels(static_cast<int>(jpeg.output_width), static_cast<int>(jpeg.output_height));
    // The library advances output_scanline with each row read, which moves the loop on.
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW row = &out.at(0, static_cast<int>(jpeg.output_scanline)).r;
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_destroy_decompress(&jpeg);
    return true;
}

/// The caller frees `bytes`, whatever the outcome.
bool writeJpeg(const Pixels& pixels, int quality, unsigned char*& bytes, unsigned long& size) {
    JpegTrouble trouble;
    jpeg_compress_struct jpeg{.err = &trouble};
    if (setjmp(trouble.escape)) {
        jpeg_destroy_compress(&jpeg);
        return false;
    }
    jpeg_create_compress(&jpeg);
    // With `bytes` null, the library allocates the buffer itself and enlarges it as needed.
    jpeg_mem_dest(&jpeg, &bytes, &size);
    jpeg.image_width = pixels.width();
    jpeg.image_height = pixels.height();
    jpeg.input_components = sizeof(Rgba);
    // Must be set before the defaults, which depend on it. JPEG has no alpha, so the fourth byte
    // of each pixel is not stored.
    jpeg.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height) {
        // The library asks for a writable row but only reads it.
        auto row = const_cast<JSAMPROW>(&pixels.data()[std::size_t{jpeg.next_scanline} * jpeg.image_width].r);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    return true;
}

/// As `decodePicture`, saying whether it shrank the picture.
std::optional<DecodedPicture> decode(std::string_view bytes, int largestSide, ReadSize atLeast) {
    // Other kinds of file also begin with RIFF; the WebP reader turns those down when it looks for
    // the picture's features.
    const auto read = bytes.starts_with("\x89PNG")    ? readPng
                      : bytes.starts_with("\xff\xd8") ? readJpeg
                      : bytes.starts_with("RIFF")     ? readWebp
                                                      : nullptr;
    DecodedPicture picture;
    // A reader may fail after filling part of the pixels; they are dropped with the local picture.
    if (!read || !read(bytes, largestSide, atLeast, picture.pixels, picture.shrunk)) return std::nullopt;
    return picture;
}

}  // namespace

std::optional<Pixels> decodePicture(std::string_view bytes, int largestSide, ReadSize atLeast) {
    std::optional<DecodedPicture> picture = decode(bytes, largestSide, atLeast);
    if (!picture) return std::nullopt;
    return std::move(picture->pixels);
}

std::optional<DecodedPicture> decodePictureFile(const std::string& file, ReadSize atLeast) {
    const std::optional<std::string> bytes = readResourceFile(file);
    return bytes ? decode(*bytes, largestPictureSide, atLeast) : std::nullopt;
}

std::string encodePng(const Pixels& pixels) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(pixels.width()),
                  .height = static_cast<png_uint_32>(pixels.height()),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the file's size, so that one write is enough. The write then sets `size`
    // to the true length, to which the string is cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (pixels.empty() ||
        !png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) {
        fail("a picture of {} x {} cannot be written as PNG", pixels.width(), pixels.height());
    }
    bytes.resize(size);
    return bytes;
}

std::string encodeJpeg(const Pixels& pixels, int quality) {
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool written = writeJpeg(pixels, quality, buffer, size);
    std::string bytes = written ? std::string(reinterpret_cast<char*>(buffer), size) : "";
    // The library took the buffer with malloc. It is freed before fail, which does not return
    // here; freeing null does nothing.
    std::free(buffer);
    if (!written) fail("a picture of {} x {} cannot be written as JPEG", pixels.width(), pixels.height());
    return bytes;
}

}  // namespace sb
