/*
 * Checks that PNG, JPEG and WebP bytes decode to the right size and colours, and that oversized or
 * broken data gives no picture. The tests encode a small gradient, decode it and compare pixels at
 * matching places, with a tolerance where the format or the shrinking loses detail. Later tests
 * ask for a reduced size, first from bytes and then from files on disk.
 */
#include "engine/resources/picture_codec.h"

#include <fstream>

#include <gtest/gtest.h>
#include <webp/encode.h>

#include "engine/base/list.h"
#include "engine/base/random.h"
#include "support/temp_folder.h"

namespace sb {
namespace {

using namespace std::string_literals;

/// Three by two green pixels.
const std::string greenWebp =
    "\x52\x49\x46\x46\x1e\x00\x00\x00\x57\x45\x42\x50\x56\x50\x38\x4c\x11\x00\x00\x00"
    "\x2f\x02\x40\x00\x00\x07\x50\xe4\x2a\xd4\xa3\xff\x81\x88\xe8\x7f\x00\x00"s;

// No two pixels are alike, so a shift or swapped axes shows. At (30, 4) red is 30/40 and green
// 4/24 of full, about 191 and 42. Alpha is half everywhere, which JPEG cannot carry.
Pixels gradient() {
    Pixels pixels(40, 24);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x)
            pixels.at(x, y) = Rgba::of({x / 40.0f, y / 24.0f, 0.5f, 0.5f});
    }
    return pixels;
}

TEST(PictureCodec, ReadsAllThreeFormats) {
    EXPECT_EQ(decodePicture(encodePng(gradient())), gradient());

    const Rgba lossy = decodePicture(encodeJpeg(gradient(), 95)).value().at(30, 4);
    EXPECT_NEAR(lossy.r, gradient().at(30, 4).r, 6);
    EXPECT_NEAR(lossy.g, gradient().at(30, 4).g, 6);
    EXPECT_EQ(lossy.a, 255);

    EXPECT_EQ(decodePicture(greenWebp).value().at(2, 1).g, 200);
    EXPECT_THROW(encodePng({}), Error);
    EXPECT_THROW(encodeJpeg({}), Error);
}

TEST(PictureCodec, RefusesWhatIsTooLargeOrCutShortAndSurvivesDamage) {
    EXPECT_FALSE(decodePicture(""));
    EXPECT_FALSE(decodePicture("<html>Not found</html>"));
    Dice chance(1);
    for (const std::string& bytes : {encodePng(gradient()), encodeJpeg(gradient()), greenWebp}) {
        // The limit is set to each picture's own longer side, 40 or 3: that size passes, and one
        // less is refused.
        const int width = decodePicture(bytes).value().width();
        EXPECT_TRUE(decodePicture(bytes, width));
        EXPECT_FALSE(decodePicture(bytes, width - 1));
        EXPECT_FALSE(decodePicture(bytes.substr(0, bytes.size() - 20)));
        for (int round = 0; round < 300; ++round) {
            std::string damaged = bytes;
            damaged[chance.range(0, static_cast<int>(bytes.size()))] =
                static_cast<char>(chance.range(0, 256));
            // A changed byte may still give a picture or none, and none counts as zero pixels. The
            // limit must hold even where the damage hits the stored size.
            EXPECT_LE(decodePicture(damaged, 64).value_or(Pixels()).count(), 64u * 64);
        }
    }
}

std::string encodeWebp(const Pixels& pixels) {
    std::uint8_t* bytes = nullptr;
    // The stride is in bytes. libwebp allocates the output itself, so it is copied into the string
    // before WebPFree gives it back.
    const std::size_t size = WebPEncodeLosslessRGBA(&pixels.data()->r, pixels.width(), pixels.height(),
                                                    pixels.width() * static_cast<int>(sizeof(Rgba)), &bytes);
    std::string encoded(reinterpret_cast<const char*>(bytes), size);
    WebPFree(bytes);
    return encoded;
}

TEST(PictureCodec, ReadsAJpegOrWebpNoSmallerThanAskedInEighthsAndAPngWhole) {
    // The side that needs more eighths decides: 21 wide needs 5 of them, as 4 give only 20, so
    // {21, 1} gives 25 x 15. An empty request and one beyond the full size both give 40 x 24.
    struct Case {
        ReadSize atLeast;
        int width;
        int height;
    };
    // The gradient is 40 x 24: 5 x 3 pixels an eighth.
    const List<Case> cases{{{}, 40, 24},      {{20, 12}, 20, 12}, {{21, 1}, 25, 15},
                           {{1, 13}, 25, 15}, {{1, 1}, 5, 3},     {{80, 48}, 40, 24}};
    for (const std::string& bytes : {encodeJpeg(gradient(), 95), encodeWebp(gradient())}) {
        for (const Case& wanted : cases) {
            const Pixels read = decodePicture(bytes, largestPictureSide, wanted.atLeast).value();
            EXPECT_EQ(read.width(), wanted.width) << wanted.atLeast.width << " x " << wanted.atLeast.height;
            EXPECT_EQ(read.height(), wanted.height) << wanted.atLeast.width << " x " << wanted.atLeast.height;
        }
        // Pixel (15, 2) at half size covers (30, 4) to (31, 5) of the whole. Alpha is compared
        // with a full read of the same bytes, as a JPEG comes back opaque.
        const Rgba shrunk = decodePicture(bytes, largestPictureSide, {20, 12}).value().at(15, 2);
        EXPECT_NEAR(shrunk.r, gradient().at(30, 4).r, 8);
        EXPECT_NEAR(shrunk.a, decodePicture(bytes).value().at(30, 4).a, 1);
    }
    EXPECT_EQ(decodePicture(encodePng(gradient()), largestPictureSide, {1, 1}), gradient());
    EXPECT_EQ(decodePicture(greenWebp, largestPictureSide, {1, 1}).value().at(1, 0).g, 200);
}

TEST(PictureCodec, ShrinksAWebpWithoutTheColourOfClearPixels) {
    // Red pixels beside clear ones: a plain average would darken their edge.
    Pixels edge(2, 2);
    for (int y = 0; y < 2; ++y) {
        edge.at(0, y) = {255, 0, 0, 255};
        edge.at(1, y) = {0, 255, 0, 0};
    }
    // Alpha averages to 255 / 2, about 128, but colour has to count by its alpha. libwebp's
    // lossless default may rewrite the colour under clear pixels, so a plain average could show as
    // missing red as well as added green.
    const Pixels one = decodePicture(encodeWebp(edge), largestPictureSide, {1, 1}).value();
    ASSERT_EQ(one.count(), 1u);
    EXPECT_GE(one.at(0, 0).r, 250);
    EXPECT_LE(one.at(0, 0).g, 5);
    EXPECT_NEAR(one.at(0, 0).a, 128, 2);
}

TEST(PictureCodec, ReadsAFileAndSaysWhetherItCameOutSmaller) {
    const TempFolder folder;
    const std::string jpeg = folder.path() / "gradient.jpg";
    const std::string png = folder.path() / "gradient.png";
    const std::string webp = folder.path() / "gradient.webp";
    // Each unnamed stream closes at the end of its statement, so the files are complete before
    // they are read.
    std::ofstream(jpeg) << encodeJpeg(gradient(), 95);
    std::ofstream(png) << encodePng(gradient());
    std::ofstream(webp) << encodeWebp(gradient());
    const struct {
        std::string file;
        ReadSize atLeast;
        bool shrunk;
    } cases[] = {{jpeg, {20, 12}, true}, {jpeg, {}, false},      {jpeg, {80, 48}, false},
                 {png, {1, 1}, false},   {webp, {20, 12}, true}, {webp, {40, 24}, false}};
    for (const auto& wanted : cases) {
        const std::optional<DecodedPicture> read = decodePictureFile(wanted.file, wanted.atLeast);
        ASSERT_TRUE(read) << wanted.file;
        EXPECT_EQ(read->shrunk, wanted.shrunk) << wanted.file << " at " << wanted.atLeast.width;
        EXPECT_EQ(read->shrunk, read->pixels.width() < 40) << wanted.file << " at " << wanted.atLeast.width;
    }
    EXPECT_FALSE(decodePictureFile(folder.path() / "none.jpg"));
}

}  // namespace
}  // namespace sb
