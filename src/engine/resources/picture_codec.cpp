#include "engine/resources/picture_codec.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>
#include <png.h>
#include <webp/decode.h>

#include "engine/base/error.h"
#include "engine/base/list.h"
#include "engine/resources/resource_file.h"

namespace sb {
namespace {

const std::uint8_t* unsignedBytes(std::string_view bytes) {
    return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

bool fits(std::int64_t width, std::int64_t height, int largestSide) {
    return width > 0 && height > 0 && width <= largestSide && height <= largestSide;
}

/// The share of a picture of that size that keeps `atLeast`, at most 1.
double shareFor(ReadSize atLeast, std::int64_t width, std::int64_t height) {
    if (atLeast.whole()) return 1;
    return std::min(1.0, std::max(static_cast<double>(atLeast.width) / width,
                                  static_cast<double>(atLeast.height) / height));
}

/// The fewest eighths of a side that keep `atLeast`, from 1 to 8, as the JPEG library shrinks.
int eighthsFor(ReadSize atLeast, std::int64_t width, std::int64_t height) {
    return std::clamp(static_cast<int>(std::ceil(shareFor(atLeast, width, height) * 8 - 1e-9)), 1, 8);
}

int eighthsOf(int side, int eighths) {
    return (side * eighths + 7) / 8;
}

/// How much the pixels of a side of `from` cover of each of `to`: `taps` shares from `first`, which add up
/// to 1.
struct Coverage {
    Coverage(int from, int to)
        : taps(std::min(from, static_cast<int>(std::ceil(static_cast<double>(from) / to)) + 1)) {
        const double step = static_cast<double>(from) / to;
        first.resize(to);
        shares.resize(static_cast<std::size_t>(to) * taps);
        for (int out = 0; out < to; ++out) {
            const double begin = out * step;
            const double end = begin + step;
            first[out] = std::min(static_cast<int>(begin), from - taps);
            for (int tap = 0; tap < taps; ++tap) {
                const int in = first[out] + tap;
                const double covered = std::min<double>(end, in + 1) - std::max<double>(begin, in);
                shares[static_cast<std::size_t>(out) * taps + tap] = static_cast<float>(std::max(0.0, covered / step));
            }
        }
    }

    int taps;
    std::vector<int> first;
    std::vector<float> shares;
};

/// Averages the pixels that each new one covers, weighted by their alpha, so that the colour of a clear
/// pixel does not bleed into its neighbours. Keeps one row of sums besides the result.
Pixels shrink(const Pixels& from, int width, int height) {
    const Coverage across(from.width(), width);
    const Coverage down(from.height(), height);
    Pixels to(width, height);
    // Colours premultiplied, summed down the rows of the source that one new row covers.
    std::vector<float> sums(static_cast<std::size_t>(from.width()) * 4);
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0.0f);
        for (int tap = 0; tap < down.taps; ++tap) {
            const float share = down.shares[static_cast<std::size_t>(y) * down.taps + tap];
            if (share == 0) continue;
            const Rgba* row = from.data() + static_cast<std::size_t>(from.width()) * (down.first[y] + tap);
            float* sum = sums.data();
            for (int x = 0; x < from.width(); ++x, sum += 4) {
                // Most of a layer's pixels are clear.
                if (row[x].a == 0) continue;
                const float alpha = static_cast<float>(row[x].a) * share;
                sum[0] += static_cast<float>(row[x].r) * alpha;
                sum[1] += static_cast<float>(row[x].g) * alpha;
                sum[2] += static_cast<float>(row[x].b) * alpha;
                sum[3] += alpha;
            }
        }
        Rgba* out = &to.at(0, y);
        for (int x = 0; x < width; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            const float* share = &across.shares[static_cast<std::size_t>(x) * across.taps];
            const float* sum = &sums[static_cast<std::size_t>(across.first[x]) * 4];
            for (int tap = 0; tap < across.taps; ++tap, sum += 4) {
                r += sum[0] * share[tap];
                g += sum[1] * share[tap];
                b += sum[2] * share[tap];
                a += sum[3] * share[tap];
            }
            if (a < 0.5f) {
                out[x] = {};
                continue;
            }
            const float unmultiply = 1 / a;
            const auto channel = [](float value) {
                return static_cast<std::uint8_t>(std::min(255.0f, value + 0.5f));
            };
            out[x] = {channel(r * unmultiply), channel(g * unmultiply), channel(b * unmultiply), channel(a)};
        }
    }
    return to;
}

/// PNG and WebP decode whole: in eighths, as a JPEG does, what fewer pixels keep.
void shrinkToFit(ReadSize atLeast, Pixels& pixels, bool& shrunk) {
    const int eighths = eighthsFor(atLeast, pixels.width(), pixels.height());
    if (eighths == 8) return;
    pixels = shrink(pixels, eighthsOf(pixels.width(), eighths), eighthsOf(pixels.height(), eighths));
    shrunk = true;
}

bool readPng(std::string_view bytes, int largestSide, ReadSize atLeast, Pixels& out, bool& shrunk) {
    png_image png{.version = PNG_IMAGE_VERSION};
    bool read = png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) &&
                fits(png.width, png.height, largestSide);
    if (read) {
        out = Pixels(static_cast<int>(png.width), static_cast<int>(png.height));
        png.format = PNG_FORMAT_RGBA;
        read = png_image_finish_read(&png, nullptr, out.data(), 0, nullptr);
    }
    png_image_free(&png);
    if (read) shrinkToFit(atLeast, out, shrunk);
    return read;
}

bool readWebp(std::string_view bytes, int largestSide, ReadSize atLeast, Pixels& out, bool& shrunk) {
    int width = 0;
    int height = 0;
    if (!WebPGetInfo(unsignedBytes(bytes), bytes.size(), &width, &height)) return false;
    if (!fits(width, height, largestSide)) return false;
    out = Pixels(width, height);
    // The library's own scaling takes three times as long.
    if (!WebPDecodeRGBAInto(unsignedBytes(bytes), bytes.size(), &out.data()->r, out.count() * sizeof(Rgba),
                            width * static_cast<int>(sizeof(Rgba)))) {
        return false;
    }
    shrinkToFit(atLeast, out, shrunk);
    return true;
}

/// Turns every complaint of the JPEG library, which would print or exit, into a jump to `escape`.
struct JpegTrouble : jpeg_error_mgr {
    JpegTrouble() {
        jpeg_std_error(this);
        error_exit = giveUp;
        emit_message = [](j_common_ptr jpeg, int level) {
            const bool damagedData = level < 0;
            if (damagedData) giveUp(jpeg);
        };
    }

    [[noreturn]] static void giveUp(j_common_ptr jpeg) {
        std::longjmp(static_cast<JpegTrouble*>(jpeg->err)->escape, 1);
    }

    std::jmp_buf escape;
};

/// A progressive file of thousands of tiny scans would take minutes to decode.
void limitScans(j_common_ptr jpeg) {
    if (reinterpret_cast<j_decompress_ptr>(jpeg)->input_scan_number > 100) JpegTrouble::giveUp(jpeg);
}

bool readJpeg(std::string_view bytes, int largestSide, ReadSize atLeast, Pixels& out, bool& shrunk) {
    JpegTrouble trouble;
    jpeg_progress_mgr progress{.progress_monitor = limitScans};
    jpeg_decompress_struct jpeg{.err = &trouble};
    if (setjmp(trouble.escape)) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }
    jpeg_create_decompress(&jpeg);
    jpeg.progress = &progress;
    jpeg_mem_src(&jpeg, unsignedBytes(bytes), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    if (!fits(jpeg.image_width, jpeg.image_height, largestSide)) std::longjmp(trouble.escape, 1);
    // A side of n eighths is rounded up.
    jpeg.scale_num = eighthsFor(atLeast, jpeg.image_width, jpeg.image_height);
    jpeg.scale_denom = 8;
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    shrunk = jpeg.output_width < jpeg.image_width || jpeg.output_height < jpeg.image_height;
    out = Pixels(static_cast<int>(jpeg.output_width), static_cast<int>(jpeg.output_height));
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
    jpeg_mem_dest(&jpeg, &bytes, &size);
    jpeg.image_width = pixels.width();
    jpeg.image_height = pixels.height();
    jpeg.input_components = sizeof(Rgba);
    jpeg.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height) {
        auto row = const_cast<JSAMPROW>(&pixels.data()[std::size_t{jpeg.next_scanline} * jpeg.image_width].r);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    return true;
}

/// As `decodePicture`, saying whether it shrank the picture.
std::optional<DecodedPicture> decode(std::string_view bytes, int largestSide, ReadSize atLeast) {
    const auto read = bytes.starts_with("\x89PNG")    ? readPng
                      : bytes.starts_with("\xff\xd8") ? readJpeg
                      : bytes.starts_with("RIFF")     ? readWebp
                                                      : nullptr;
    DecodedPicture picture;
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
    std::free(buffer);
    if (!written) fail("a picture of {} x {} cannot be written as JPEG", pixels.width(), pixels.height());
    return bytes;
}

}  // namespace sb
