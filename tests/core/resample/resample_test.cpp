#include "zemlitra/resample.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "core/page_pixels.hpp"

namespace zemlitra {
namespace {

using testing::pixel;
using testing::solid_rgba;

Bitmap checkerboard(std::uint32_t side) {
    Bitmap bitmap = make_rgba(side, side);
    for (std::uint32_t y = 0; y < side; ++y) {
        for (std::uint32_t x = 0; x < side; ++x) {
            const std::uint8_t v = (x + y) % 2 ? 255 : 0;
            std::fill_n(bitmap.pixels.begin() + (y * side + x) * 4, 3, v);
            bitmap.pixels[(y * side + x) * 4 + 3] = 255;
        }
    }
    return bitmap;
}

TEST(Resample, SameSizeKeepsEveryPixel) {
    const Bitmap board = checkerboard(9);
    for (const ResizeFilter filter :
         {ResizeFilter::Lanczos3, ResizeFilter::Triangle, ResizeFilter::Nearest}) {
        EXPECT_EQ(resize(board, 9, 9, filter), board) << static_cast<int>(filter);
    }
}

TEST(Resample, UniformColourStaysUniformAtAnySize) {
    const Bitmap source = solid_rgba(37, 23, {20, 140, 250, 255});
    for (const auto& [w, h] : {std::pair{5u, 3u}, {100u, 61u}, {1u, 1u}, {37u, 200u}}) {
        for (const ResizeFilter filter : {ResizeFilter::Lanczos3, ResizeFilter::Triangle}) {
            const Bitmap out = resize(source, w, h, filter);
            ASSERT_EQ(out.width, w);
            ASSERT_EQ(out.height, h);
            for (std::uint32_t y = 0; y < h; ++y) {
                for (std::uint32_t x = 0; x < w; ++x) {
                    ASSERT_EQ(pixel(out, x, y), (std::array<std::uint8_t, 4>{20, 140, 250, 255}));
                }
            }
        }
    }
}

TEST(Resample, ShrinkingAveragesOverTheWholeFootprint) {
    // A 1-pixel checkerboard shrunk 4x is mid grey only when the filter's
    // support grows with the scale factor.
    const Bitmap out = resize(checkerboard(64), 16, 16, ResizeFilter::Triangle);
    const auto p = pixel(out, 8, 8);
    EXPECT_NEAR(p[0], 128, 3);
    EXPECT_EQ(p[0], p[1]);
}

TEST(Resample, TransparentPixelsDoNotDarkenColourEdges) {
    Bitmap source = solid_rgba(8, 8, {0, 0, 0, 0});
    for (std::uint32_t y = 0; y < 8; ++y) {
        for (std::uint32_t x = 0; x < 4; ++x) {
            std::copy_n(std::array<std::uint8_t, 4>{255, 255, 255, 255}.begin(), 4,
                        source.pixels.begin() + (y * 8 + x) * 4);
        }
    }
    const Bitmap out = resize(source, 3, 3, ResizeFilter::Lanczos3);
    const auto edge = pixel(out, 1, 1);
    EXPECT_GT(edge[3], 0);
    EXPECT_EQ(edge[0], 255);
}

TEST(Resample, NearestEnlargesByRepeatingPixels) {
    const Bitmap out = resize(checkerboard(2), 6, 6, ResizeFilter::Nearest);
    EXPECT_EQ(pixel(out, 0, 0)[0], 0);
    EXPECT_EQ(pixel(out, 2, 2)[0], 0);
    EXPECT_EQ(pixel(out, 3, 0)[0], 255);
    EXPECT_EQ(pixel(out, 5, 5)[0], 0);
}

TEST(Resample, ConvertsEveryPixelFormatToRgba8) {
    struct Case {
        PixelFormat format;
        Bytes pixel;
        std::array<std::uint8_t, 4> rgba;
    };
    const std::uint16_t high = 0xAB12;
    Bytes gray16(2);
    std::memcpy(gray16.data(), &high, 2);
    const std::vector<Case> cases = {
        {PixelFormat::Gray8, {7}, {7, 7, 7, 255}},
        {PixelFormat::GrayAlpha8, {7, 9}, {7, 7, 7, 9}},
        {PixelFormat::Rgb8, {1, 2, 3}, {1, 2, 3, 255}},
        {PixelFormat::Gray16, gray16, {0xAB, 0xAB, 0xAB, 255}},
    };
    for (const Case& c : cases) {
        const Bitmap source{1, 1, c.format, c.pixel};
        EXPECT_EQ(pixel(to_rgba8(source), 0, 0), c.rgba);
        EXPECT_EQ(pixel(resize(source, 1, 1, ResizeFilter::Triangle), 0, 0), c.rgba);
    }
}

TEST(Resample, RgbPicturesResizeLikeTheirOpaqueRgbaCopies) {
    Bitmap rgb{97, 61, PixelFormat::Rgb8, {}};
    rgb.pixels.resize(97 * 61 * 3);
    for (std::size_t i = 0; i < rgb.pixels.size(); ++i)
        rgb.pixels[i] = static_cast<std::uint8_t>(i * 7 % 251);
    const Bitmap rgba = to_rgba8(rgb);
    for (const auto& [w, h] : {std::pair{48u, 30u}, {31u, 17u}, {150u, 99u}}) {
        for (const ResizeFilter filter : {ResizeFilter::Lanczos3, ResizeFilter::Triangle}) {
            EXPECT_EQ(resize(rgb, w, h, filter), resize(rgba, w, h, filter))
                << w << "x" << h << " " << static_cast<int>(filter);
        }
    }
}

TEST(Resample, CompositeOverBlendsWithStraightAlphaAndClips) {
    Bitmap canvas = solid_rgba(2, 2, {0, 0, 255, 255});
    const Bitmap half_red = solid_rgba(2, 2, {255, 0, 0, 128});
    composite_over(canvas, half_red, 1, -1);
    EXPECT_EQ(pixel(canvas, 0, 0), (std::array<std::uint8_t, 4>{0, 0, 255, 255}));
    EXPECT_EQ(pixel(canvas, 1, 0), (std::array<std::uint8_t, 4>{128, 0, 127, 255}));

    Bitmap clear = solid_rgba(1, 1, {0, 0, 0, 0});
    composite_over(clear, solid_rgba(1, 1, {10, 20, 30, 77}), 0, 0);
    EXPECT_EQ(pixel(clear, 0, 0), (std::array<std::uint8_t, 4>{10, 20, 30, 77}));
}

}  // namespace
}  // namespace zemlitra
