#include "check/grey_picture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace zemlitra {
namespace {

// The grey of one pixel in the plain steps: composited over white, then the
// Rec. 601 weights, clamped and truncated.
std::uint8_t plain_grey(const std::uint8_t* rgba) {
    const float a = static_cast<float>(rgba[3]) / 255.0f;
    const float w = (1.0f - a) * 255.0f;
    const float value = 0.299f * (static_cast<float>(rgba[0]) * a + w) +
                        0.587f * (static_cast<float>(rgba[1]) * a + w) +
                        0.114f * (static_cast<float>(rgba[2]) * a + w);
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

// Rows equal to the row above, rows that differ only at their end, runs of
// one colour, noise, opaque and translucent stretches, and widths that are
// no whole number of the chunks worked at once.
Bitmap mixed_picture(std::uint32_t width, std::uint32_t height) {
    Bitmap picture = make_rgba(width, height);
    std::uint32_t random = 5;
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::uint32_t band = y / 4;  // four equal rows
        for (std::uint32_t x = 0; x < width; ++x) {
            random = random * 1103515245 + 12345;
            std::uint8_t* p = picture.pixels.data() + (std::size_t{y} * width + x) * 4;
            const std::uint8_t noise = static_cast<std::uint8_t>((random >> 16) * (band % 3 == 1));
            const bool changed_end = y % 4 == 3 && x + 5 >= width;
            p[0] = static_cast<std::uint8_t>(x / 40 * 40 + noise + changed_end);
            p[1] = static_cast<std::uint8_t>(band * 17);
            p[2] = static_cast<std::uint8_t>(x / 40 * 3);
            p[3] = band % 2 == 0 ? 255 : static_cast<std::uint8_t>(x / 40 * 30 + band);
        }
    }
    return picture;
}

TEST(GreyPicture, EveryPixelHasTheGreyOfThePlainSteps) {
    for (const auto& [width, height] : {std::pair{1u, 1u}, {15u, 3u}, {16u, 16u}, {203u, 57u}}) {
        const Bitmap picture = mixed_picture(width, height);
        const GreyPicture grey = grey_picture(picture);
        ASSERT_EQ(grey.width, width);
        ASSERT_EQ(grey.height, height);
        ASSERT_EQ(grey.values.size(), std::size_t{width} * height);
        for (std::size_t p = 0; p < grey.values.size(); ++p)
            ASSERT_EQ(grey.values[p], plain_grey(picture.pixels.data() + p * 4)) << p;
    }
}

TEST(GreyPicture, TransparentIsWhiteAndOpaqueKeepsItsLuma) {
    Bitmap picture = make_rgba(2, 1);
    picture.pixels = {10, 200, 30, 0, 255, 0, 0, 255};
    EXPECT_EQ(grey_picture(picture).values, (std::vector<std::uint8_t>{255, 76}));
}

}  // namespace
}  // namespace zemlitra
