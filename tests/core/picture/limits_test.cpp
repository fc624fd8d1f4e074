// Pictures within the size limits that ask a decoder for much work: data
// after the rows, compressed text, very many scans or frames. Each decodes to
// its pixels or is refused before the work; bench/picture_limits_bench.cpp
// times them at the largest sizes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/crafted_pictures.hpp"
#include "zemlitra/picture.hpp"

namespace zemlitra {
namespace {

using testing::crafted_grey;

// Whether the picture is the grey side x side picture of crafted_grey.
::testing::AssertionResult is_crafted_grey(const Expected<Bitmap, CoreError>& picture,
                                           std::uint32_t side) {
    if (!picture)
        return ::testing::AssertionFailure() << "refused";
    if (picture->width != side || picture->height != side || picture->format != PixelFormat::Gray8)
        return ::testing::AssertionFailure() << picture->width << " x " << picture->height;
    for (std::uint32_t y = 0; y < side; ++y) {
        for (std::uint32_t x = 0; x < side; ++x) {
            if (picture->pixels[std::size_t{y} * side + x] != crafted_grey(x, y))
                return ::testing::AssertionFailure() << "pixel " << x << ", " << y;
        }
    }
    return ::testing::AssertionSuccess();
}

bool is_refused(const Expected<Bitmap, CoreError>& picture) {
    return !picture && picture.error() == CoreError::bad_logo();
}

bool all_bytes_are(const Bitmap& picture, std::uint8_t value) {
    return std::all_of(picture.pixels.begin(), picture.pixels.end(),
                       [value](std::uint8_t byte) { return byte == value; });
}

TEST(PictureLimits, PngIsReadOnlyUpToItsLastRow) {
    // Some 64 MB of zeros after the rows, which are not inflated; what
    // follows them is not read at all, so damage there does not matter.
    const Bytes png = testing::png_with_zeros_after_rows(10, 64 * 1024);
    Bytes cut_after_the_data = png;
    cut_after_the_data.resize(png.size() - 12);  // no IEND
    Bytes damaged_end = png;
    damaged_end.back() ^= 0xFF;  // the CRC of IEND
    for (const auto& [name, file] : {std::pair{"whole", png}, std::pair{"cut", cut_after_the_data},
                                     std::pair{"damaged", damaged_end}})
        EXPECT_TRUE(is_crafted_grey(decode_image_bytes(file), 10)) << name;
}

TEST(PictureLimits, PngTextChunksAreSkippedUnread) {
    // A hundred chunks of a megabyte of text each, compressed.
    EXPECT_TRUE(is_crafted_grey(
        decode_image_bytes(testing::png_with_compressed_text(12, 100, std::size_t{1} << 20)), 12));
}

TEST(PictureLimits, InterlacedPngDecodesToThePixelsOfItsPlainCopy) {
    struct Format {
        int bit_depth;
        int colour_type;
    };
    for (const Format format :
         {Format{8, PNG_COLOR_TYPE_GRAY}, Format{1, PNG_COLOR_TYPE_PALETTE},
          Format{8, PNG_COLOR_TYPE_RGBA}, Format{16, PNG_COLOR_TYPE_GRAY_ALPHA}}) {
        for (const std::uint32_t width : {1u, 2u, 3u, 5u, 8u, 9u, 17u}) {
            for (const std::uint32_t height : {1u, 2u, 4u, 7u, 9u}) {
                const auto decode = [&](bool interlaced) {
                    return decode_image_bytes(testing::png_filtered(width, height, format.bit_depth,
                                                                    format.colour_type,
                                                                    PNG_FILTER_PAETH, interlaced));
                };
                const Expected<Bitmap, CoreError> plain = decode(false);
                const Expected<Bitmap, CoreError> interlaced = decode(true);
                ASSERT_TRUE(plain && interlaced);
                EXPECT_EQ(interlaced->pixels, plain->pixels)
                    << width << " x " << height << ", colour type " << format.colour_type;
            }
        }
    }
}

TEST(PictureLimits, JpegScansAreRefusedWhenTheyWouldTakeTooLong) {
    struct Case {
        std::uint32_t side;
        std::size_t scans;
        std::uint8_t band;
        bool decodes;
    };
    // Many scans of a small picture are quick; a large picture allows few.
    for (const Case c :
         {Case{256, 883, 1, true}, Case{2048, 60, 1, true}, Case{8192, 883, 1, false},
          Case{8192, 30, 1, false}, Case{8192, 15, 63, false}}) {
        const Expected<Bitmap, CoreError> picture =
            decode_image_bytes(testing::jpeg_with_many_scans(c.side, c.side, c.scans, c.band));
        const std::string name = std::to_string(c.side) + " px, " + std::to_string(c.scans);
        if (c.decodes) {
            ASSERT_TRUE(picture) << name;
            EXPECT_EQ(picture->width, c.side);
            EXPECT_TRUE(all_bytes_are(*picture, 128)) << name;
        } else {
            EXPECT_TRUE(is_refused(picture)) << name;
        }
    }
}

TEST(PictureLimits, JpegWithAScanPerComponentCountsTheCoefficientsItKeeps) {
    const Expected<Bitmap, CoreError> small =
        decode_image_bytes(testing::jpeg_with_a_scan_per_component(64, 48));
    ASSERT_TRUE(small);
    EXPECT_EQ(small->format, PixelFormat::Rgb8);
    EXPECT_TRUE(all_bytes_are(*small, 128));
    // 192 MiB of pixels and 384 MiB of coefficients.
    EXPECT_TRUE(is_refused(decode_image_bytes(
        testing::jpeg_with_a_scan_per_component(kMaxPictureSide, kMaxPictureSide))));
}

TEST(PictureLimits, AnimationsGiveTheirFirstFrameOfMany) {
    const Expected<Bitmap, CoreError> gif =
        decode_image_bytes(testing::gif_with_many_frames(16, 100'000));
    ASSERT_TRUE(gif);
    ASSERT_EQ(gif->width, 16u);
    for (std::uint32_t i = 0; i < 16 * 16; ++i)
        ASSERT_EQ(gif->pixels[std::size_t{i} * 4], crafted_grey(i % 16, i / 16)) << i;

    const Expected<Bitmap, CoreError> webp =
        decode_image_bytes(testing::webp_with_many_frames(16, 16, 100'000));
    ASSERT_TRUE(webp);
    ASSERT_EQ(webp->width, 16u);
    EXPECT_EQ((std::vector<std::uint8_t>(webp->pixels.begin(), webp->pixels.begin() + 4)),
              (std::vector<std::uint8_t>{255, 0, 0, 255}));
    EXPECT_EQ((std::vector<std::uint8_t>(webp->pixels.end() - 4, webp->pixels.end())),
              (std::vector<std::uint8_t>{255, 0, 0, 255}));
}

TEST(PictureLimits, BmpOfOneBitDecodes) {
    const Expected<Bitmap, CoreError> stripes = decode_image_bytes(testing::bmp_of_one_bit(9, 3));
    ASSERT_TRUE(stripes);
    ASSERT_EQ(stripes->format, PixelFormat::Rgb8);
    for (std::uint32_t x = 0; x < 9; ++x)
        EXPECT_EQ(stripes->pixels[x * 3], x % 2 == 0 ? 0 : 255) << x;
}

}  // namespace
}  // namespace zemlitra
