/*
 * Checks the coverage masks and the rendered image by looking at single pixels. Most tests render
 * a symbol whose modules are all dark, so paper inside it can come only from the dot shape, an eye
 * or the logo plate. The expected coordinates follow from the pixels per module: the image side
 * divided by the symbol width plus a quiet zone on both sides.
 */
#include <gtest/gtest.h>

#include "core/page_pixels.hpp"
#include "zemlitra/render.hpp"

namespace zemlitra {
namespace {

using Pixel = testing::Rgba4;
using testing::pixel;
using testing::solid_rgba;

constexpr Rgb kInk{20, 40, 60};
constexpr Rgb kPaper{250, 245, 200};
constexpr Pixel kInkPixel{20, 40, 60, 255};
constexpr Pixel kPaperPixel{250, 245, 200, 255};
constexpr Pixel kLogoPixel{220, 0, 0, 255};

// Not a readable code: even the light rings of the eyes are set dark here. The renderer draws the
// eyes by their position, so the rings still appear.
QrMatrix all_dark(std::uint64_t width) {
    return {std::vector<std::uint8_t>(width * width, 1), width, EcLevel::M};
}

Style style_of(DotShape dots, std::uint32_t quiet_zone, bool round_corners = false) {
    Style style;
    style.fg = kInk;
    style.bg = kPaper;
    style.dots = dots;
    style.quiet_zone = quiet_zone;
    style.round_corners = round_corners;
    return style;
}

// The square runs from 1.5 to 3.5 in both directions. Pixel (1, 1) is covered in one quarter, 4 of
// 16 points, pixel (2, 1) in half and (2, 2) fully. A second fill adds to the first: 0.25 becomes
// 0.5, while 1 stays 1.
TEST(Coverage, SamplesSixteenPointsPerPixelAndClampsAtOne) {
    std::vector<float> mask(25, 0.0f);
    fill_rounded_rect_coverage(mask, 5, 1.5f, 1.5f, 2.0f, 0.0f);
    EXPECT_FLOAT_EQ(mask[1 * 5 + 1], 0.25f);
    EXPECT_FLOAT_EQ(mask[1 * 5 + 2], 0.5f);
    EXPECT_FLOAT_EQ(mask[2 * 5 + 2], 1.0f);
    EXPECT_FLOAT_EQ(mask[3 * 5 + 3], 0.25f);
    EXPECT_FLOAT_EQ(mask[0], 0.0f);
    EXPECT_FLOAT_EQ(mask[4 * 5 + 4], 0.0f);
    fill_rounded_rect_coverage(mask, 5, 1.5f, 1.5f, 2.0f, 0.0f);
    EXPECT_FLOAT_EQ(mask[2 * 5 + 2], 1.0f);
    EXPECT_FLOAT_EQ(mask[1 * 5 + 1], 0.5f);
}

TEST(Coverage, RoundsCornersAndClipsAtTheEdges) {
    std::vector<float> disc(16 * 16, 0.0f);
    // The last argument is a share of the side, so 0.5 makes a circle of radius 8. It misses the
    // corner pixel but fully covers the first pixel of row 8.
    fill_rounded_rect_coverage(disc, 16, 0.0f, 0.0f, 16.0f, 0.5f);
    EXPECT_FLOAT_EQ(disc[0], 0.0f);
    EXPECT_FLOAT_EQ(disc[8 * 16 + 8], 1.0f);
    EXPECT_FLOAT_EQ(disc[8 * 16 + 0], 1.0f);
    std::vector<float> clipped(4 * 4, 0.0f);
    // From -3 to 1, so only pixel (0, 0) is inside the mask. The two fills after it lie wholly
    // outside and must write nothing; the second of them still crosses the mask's rows.
    fill_rounded_rect_coverage(clipped, 4, -3.0f, -3.0f, 4.0f, 0.0f);
    EXPECT_FLOAT_EQ(clipped[0], 1.0f);
    EXPECT_FLOAT_EQ(clipped[1], 0.0f);
    fill_rounded_rect_coverage(clipped, 4, 9.0f, 9.0f, 4.0f, 0.0f);
    fill_rounded_rect_coverage(clipped, 4, -9.0f, 1.0f, 4.0f, 0.0f);
    EXPECT_FLOAT_EQ(clipped[5], 0.0f);
}

TEST(RenderRaster, SquareDotsJoinWithoutSeams) {
    const std::uint32_t px = 640;  // 22.07 pixels a module
    const Bitmap image =
        render_raster(all_dark(21), style_of(DotShape::Square, 4), px, std::nullopt);
    // 21 modules and a quiet zone of 4 on each side make 29. Module borders fall between whole
    // pixels, where the coverage of two neighbours has to add up to full ink. The loops skip the
    // pixels on the outer border of the area.
    const float m = 640.0f / 29.0f;
    // Rows 7 to 13 hold no eye: every pixel strictly inside is ink.
    for (std::uint32_t x = static_cast<std::uint32_t>(4 * m) + 1;
         x < static_cast<std::uint32_t>(25 * m); ++x) {
        for (std::uint32_t y = static_cast<std::uint32_t>(11 * m) + 1;
             y < static_cast<std::uint32_t>(18 * m); ++y)
            ASSERT_EQ(pixel(image, x, y), kInkPixel) << x << "," << y;
    }
    EXPECT_EQ(pixel(image, 10, 10), kPaperPixel);
}

TEST(RenderRaster, CircleDotsLeaveAGapOfAnEighthOfAModule) {
    // 50 pixels a module: discs of 44 pixels, 6 pixels apart.
    const Bitmap image =
        render_raster(all_dark(21), style_of(DotShape::Circle, 0), 1050, std::nullopt);
    // The centre of module 10, which spans 500 to 550. Its disc runs from 503 to 547 and the next
    // one starts at 553, so pixels 547 to 552 are paper.
    const std::uint32_t middle = 10 * 50 + 25;
    EXPECT_EQ(pixel(image, middle, middle), kInkPixel);
    for (std::uint32_t x = 547; x < 553; ++x)
        EXPECT_EQ(pixel(image, x, middle), kPaperPixel) << x;
    EXPECT_EQ(pixel(image, 546, middle)[0], 20);
    EXPECT_EQ(pixel(image, 553, middle)[0], 20);
}

TEST(RenderRaster, RoundedEyesChangeOnlyTheEyes) {
    const std::uint32_t px = 290;  // 10 pixels a module, symbol from 40 to 250
    const QrMatrix matrix = all_dark(21);
    const Bitmap sharp = render_raster(matrix, style_of(DotShape::Square, 4), px, std::nullopt);
    const Bitmap round =
        render_raster(matrix, style_of(DotShape::Square, 4, true), px, std::nullopt);
    // Eyes are 7 modules wide, 70 pixels here: 40 to 110 and 180 to 250. The bottom right corner
    // has none.
    const auto in_eye = [](std::uint32_t x, std::uint32_t y) {
        const bool near_x = x >= 40 && x < 110;
        const bool far_x = x >= 180 && x < 250;
        const bool near_y = y >= 40 && y < 110;
        const bool far_y = y >= 180 && y < 250;
        return (near_y && (near_x || far_x)) || (far_y && near_x);
    };
    int changed = 0;
    for (std::uint32_t y = 0; y < px; ++y) {
        for (std::uint32_t x = 0; x < px; ++x) {
            if (pixel(sharp, x, y) == pixel(round, x, y))
                continue;
            ASSERT_TRUE(in_eye(x, y)) << x << "," << y;
            ++changed;
        }
    }
    // Without this the test would also pass if the rounding had no effect.
    EXPECT_GT(changed, 0);
    // Sharp eyes: the outer corner and the corner of the core are ink; the
    // ring between them is paper.
    EXPECT_EQ(pixel(sharp, 40, 40), kInkPixel);
    // The core starts two modules in, at 60; the ring between 50 and 60 is paper.
    EXPECT_EQ(pixel(sharp, 60, 60), kInkPixel);
    EXPECT_EQ(pixel(sharp, 55, 55), kPaperPixel);
    EXPECT_EQ(pixel(round, 40, 40), kPaperPixel);
}

TEST(RenderRaster, TransparentBackgroundKeepsTheCodeColourAndCarriesCoverageInAlpha) {
    Style style = style_of(DotShape::Rounded, 2);
    style.bg = std::nullopt;
    // 21 modules and twice 2 make 25, so a module is 13.32 pixels wide and even straight edges
    // cover pixels partly.
    const Bitmap image =
        render_raster(*encode_qr_bits("transparent", false), style, 333, std::nullopt);
    int partial = 0;
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        const Pixel p{image.pixels[i], image.pixels[i + 1], image.pixels[i + 2],
                      image.pixels[i + 3]};
        if (p[3] == 0) {
            ASSERT_EQ(p, (Pixel{0, 0, 0, 0}));
            continue;
        }
        // With alpha set to 255 only the colour is compared: a partly covered pixel keeps the full
        // ink colour and is not mixed with black.
        ASSERT_EQ((Pixel{p[0], p[1], p[2], 255}), kInkPixel);
        partial += p[3] < 255;
    }
    EXPECT_GT(partial, 0);
    EXPECT_EQ(pixel(image, 0, 0), (Pixel{0, 0, 0, 0}));
}

TEST(RenderRaster, QuietZoneZeroPutsTheEyesOnTheEdges) {
    const Bitmap image =
        render_raster(all_dark(21), style_of(DotShape::Square, 0), 210, std::nullopt);
    EXPECT_EQ(pixel(image, 0, 0), kInkPixel);
    EXPECT_EQ(pixel(image, 209, 0), kInkPixel);
    EXPECT_EQ(pixel(image, 0, 209), kInkPixel);
    EXPECT_EQ(pixel(image, 209, 209), kInkPixel);
}

TEST(RenderRaster, LaysTheLogoOnAHardEdgedPlateInTheMiddle) {
    struct Case {
        std::uint32_t px;
        std::uint32_t quiet_zone;
        std::uint32_t logo;   // S
        std::uint32_t plate;  // P
    };
    // A wider quiet zone shrinks the symbol and the logo with it: at 640 pixels the logo is 141,
    // 118 and 84 wide for zones of 0, 4 and 12.
    const Case cases[] = {{640, 4, 118, 136},
                          {1200, 4, 222, 257},
                          {180, 4, 33, 38},
                          {640, 12, 84, 97},
                          {640, 0, 141, 163}};
    for (const Case& c : cases) {
        const Bitmap image = render_raster(all_dark(21), style_of(DotShape::Square, c.quiet_zone),
                                           c.px, solid_rgba(300, 300, kLogoPixel));
        // Rounds down, so an odd remainder leaves the spare pixel on the right and below: a plate
        // of 257 in 1200 starts at 471 and ends before 728, with 472 pixels after it.
        const std::uint32_t offset = (c.px - c.plate) / 2;
        const std::uint32_t logo_offset = (c.px - c.logo) / 2;
        const std::uint32_t middle = c.px / 2;
        SCOPED_TRACE(c.px);
        // The pixels on both sides of each border have their full colours, so neither plate nor
        // logo has a blended edge here.
        EXPECT_EQ(pixel(image, offset - 1, middle), kInkPixel);
        EXPECT_EQ(pixel(image, offset, middle), kPaperPixel);
        EXPECT_EQ(pixel(image, logo_offset - 1, middle), kPaperPixel);
        EXPECT_EQ(pixel(image, logo_offset, middle), kLogoPixel);
        EXPECT_EQ(pixel(image, logo_offset + c.logo - 1, middle), kLogoPixel);
        EXPECT_EQ(pixel(image, logo_offset + c.logo, middle), kPaperPixel);
        EXPECT_EQ(pixel(image, offset + c.plate - 1, middle), kPaperPixel);
        EXPECT_EQ(pixel(image, offset + c.plate, middle), kInkPixel);
        // The rounded corner of the plate leaves the dots in place.
        EXPECT_EQ(pixel(image, offset, offset), kInkPixel);
        EXPECT_EQ(pixel(image, middle, offset), kPaperPixel);
    }
}

TEST(RenderRaster, KeepsTheLogoAspectRatio) {
    const Bitmap image = render_raster(all_dark(21), style_of(DotShape::Square, 4), 640,
                                       solid_rgba(512, 256, kLogoPixel));
    // 118 x 59 pixels from (261, 290).
    EXPECT_EQ(pixel(image, 261, 290), kLogoPixel);
    // The last logo pixel: 261 + 118 - 1 and 290 + 59 - 1. The rows just above and below the logo
    // show the plate.
    EXPECT_EQ(pixel(image, 378, 348), kLogoPixel);
    EXPECT_EQ(pixel(image, 320, 289), kPaperPixel);
    EXPECT_EQ(pixel(image, 320, 349), kPaperPixel);
}

TEST(RenderRaster, PlateOnTransparentCodesIsWhiteAndEmptyLogosDrawOnlyThePlate) {
    Style style = style_of(DotShape::Square, 4);
    style.bg = std::nullopt;
    // An empty bitmap is not the same as no logo: the plate is still drawn. It starts at pixel
    // 252, so 251 is still a dot.
    const Bitmap image = render_raster(all_dark(21), style, 640, Bitmap{});
    EXPECT_EQ(pixel(image, 320, 320), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(pixel(image, 251, 320), kInkPixel);
}

// The logo keeps at least one pixel, however small the image. At 2 pixels it sits at (2 - 1) / 2 =
// 0 and does not reach (1, 1).
TEST(RenderRaster, TinyPicturesDrawTheLogoOnePixelLarge) {
    const Bitmap image =
        render_raster(all_dark(21), style_of(DotShape::Square, 4), 2, solid_rgba(8, 8, kLogoPixel));
    EXPECT_EQ(pixel(image, 0, 0), kLogoPixel);
    EXPECT_NE(pixel(image, 1, 1), kLogoPixel);
}

}  // namespace
}  // namespace zemlitra
