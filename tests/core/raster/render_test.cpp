#include "zemlitra/render.hpp"

#include <gtest/gtest.h>

#include "zemlitra/content_text.hpp"
#include "zemlitra/picture.hpp"

namespace zemlitra {
namespace {

using Warnings = std::vector<StyleWarning>;

Style style_of(Rgb fg, std::optional<Rgb> bg, std::uint32_t quiet_zone = 4) {
    Style style;
    style.fg = fg;
    style.bg = bg;
    style.quiet_zone = quiet_zone;
    return style;
}

TEST(ContrastRatio, FollowsTheRelativeLuminanceOfBothColours) {
    EXPECT_DOUBLE_EQ(contrast_ratio({0, 0, 0}, {255, 255, 255}), 21.0);
    EXPECT_DOUBLE_EQ(contrast_ratio({255, 255, 255}, {0, 0, 0}), 21.0);
    EXPECT_DOUBLE_EQ(contrast_ratio({90, 30, 200}, {90, 30, 200}), 1.0);
    EXPECT_NEAR(contrast_ratio({0x1B, 0x16, 0x3A}, {255, 255, 255}), 17.2, 0.05);
    EXPECT_NEAR(contrast_ratio({128, 128, 128}, {255, 255, 255}), 3.95, 0.005);
    EXPECT_NEAR(contrast_ratio({127, 127, 127}, {255, 255, 255}), 4.00, 0.005);
}

TEST(StyleWarnings, ListsEachWarningOnceInOrder) {
    const Rgb white{255, 255, 255};
    const Rgb black{0, 0, 0};
    struct Case {
        Style style;
        Warnings expected;
    };
    const Case cases[] = {
        {Style{}, {}},
        {style_of({40, 90, 10}, Rgb{40, 90, 10}), {StyleWarning::LowContrast}},
        {style_of(white, std::nullopt), {StyleWarning::LowContrast}},
        {style_of(black, std::nullopt), {}},
        {style_of(white, black), {StyleWarning::LightOnDark}},
        {style_of({128, 128, 128}, white), {StyleWarning::LowContrast}},
        {style_of({127, 127, 127}, white), {}},
        {style_of({200, 200, 200}, Rgb{120, 120, 120}, 0),
         {StyleWarning::LightOnDark, StyleWarning::LowContrast, StyleWarning::SmallMargin}},
        {style_of(black, white, 1), {StyleWarning::SmallMargin}},
        {style_of(black, white, 2), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(style_warnings(c.style), c.expected);
}

TEST(RenderDesign, GivesTheTextTheSymbolAVerifiedPictureAndTheWarnings) {
    Design design;
    design.payload = Link{"example.com/menu"};
    design.style.quiet_zone = 1;
    const Expected<RenderedCode, CoreError> code = render_design(design, 640);
    ASSERT_TRUE(code);
    EXPECT_EQ(code->encoded_text, *encode_payload(design.payload));
    EXPECT_EQ(code->matrix, *encode_qr_bits(code->encoded_text, false));
    EXPECT_EQ(code->image.width, 640u);
    EXPECT_EQ(code->image.height, 640u);
    EXPECT_EQ(code->image.format, PixelFormat::Rgba8);
    EXPECT_EQ(code->scan_check.kind, VerifyOutcome::Kind::Match);
    EXPECT_EQ(code->warnings, Warnings{StyleWarning::SmallMargin});
}

TEST(RenderDesign, ALogoRaisesTheLevelToH) {
    Design design;
    design.payload = Text{"Table 12"};
    Bitmap logo = make_rgba(40, 20);
    design.logo_png = encode_png(logo);
    const Expected<RenderedCode, CoreError> code = render_design(design, 320);
    ASSERT_TRUE(code);
    EXPECT_EQ(code->matrix.ec_level, EcLevel::H);
    EXPECT_EQ(code->scan_check.kind, VerifyOutcome::Kind::Match);
}

TEST(RenderDesign, ReportsTheContentErrorFirstThenTheLogo) {
    Design design;
    design.payload = Link{""};
    design.logo_png = Bytes{1, 2, 3};
    const Expected<RenderedCode, CoreError> invalid = render_design(design, 640);
    ASSERT_FALSE(invalid);
    EXPECT_EQ(invalid.error().kind, CoreError::Kind::Payload);
    EXPECT_EQ(invalid.error().payload_error, PayloadError::Empty);

    design.payload = Link{"example.com"};
    const Expected<RenderedCode, CoreError> broken_logo = render_design(design, 640);
    ASSERT_FALSE(broken_logo);
    EXPECT_EQ(broken_logo.error(), CoreError::bad_logo());
}

}  // namespace
}  // namespace zemlitra
