#include "zemlitra/verify.hpp"

#include <gtest/gtest.h>

#include "core/page_pixels.hpp"
#include "support/code_pictures.hpp"
#include "zemlitra/render.hpp"
#include "zemlitra/resample.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {
namespace {

using testing::code_picture;
using testing::solid_rgba;

TEST(DecodeAll, BothReadersReadAClearCode) {
    for (const std::string text : {"https://example.com/a", "Caf\u00E9 \u20AC 5 \U0001F600"}) {
        const std::vector<std::string> texts = decode_all(code_picture(text, 400));
        EXPECT_EQ(texts, (std::vector<std::string>{text, text}));
    }
}

TEST(DecodeAll, ReadsTransparentAreasAsWhite) {
    Style dark_on_clear;
    dark_on_clear.bg = std::nullopt;
    EXPECT_FALSE(decode_all(code_picture("clear", 300, dark_on_clear)).empty());
    Style light_on_clear = dark_on_clear;
    light_on_clear.fg = {255, 255, 255};
    EXPECT_TRUE(decode_all(code_picture("clear", 300, light_on_clear)).empty());
}

TEST(DecodeAll, LeavesOutCodesWhoseBytesAreNotUtf8) {
    const std::string invalid = "\xFF\xFE code";
    const std::vector<std::string> texts = decode_all(code_picture(invalid, 400));
    EXPECT_LE(texts.size(), 1u);
    for (const std::string& text : texts) {
        EXPECT_NE(text, invalid);
        EXPECT_TRUE(is_valid_utf8(text));
    }
}

TEST(DecodeAll, ConvertsOtherPixelFormatsFirst) {
    const Bitmap rgba = code_picture("grey picture", 300);
    Bitmap grey{rgba.width, rgba.height, PixelFormat::Gray8, {}};
    for (std::size_t i = 0; i < rgba.pixels.size(); i += 4)
        grey.pixels.push_back(rgba.pixels[i]);
    EXPECT_FALSE(decode_all(grey).empty());
    EXPECT_TRUE(decode_all(Bitmap{}).empty());
}

TEST(VerifySymbol, Outcomes) {
    const Bitmap code = code_picture("MENU-42", 320);
    EXPECT_EQ(verify_symbol(code, "MENU-42"), (VerifyOutcome{VerifyOutcome::Kind::Match, {}}));
    EXPECT_EQ(verify_symbol(code, "MENU-43"),
              (VerifyOutcome{VerifyOutcome::Kind::Mismatch, "MENU-42"}));
    EXPECT_EQ(verify_symbol(solid_rgba(200, 200, {255, 255, 255, 255}), "MENU-42").kind,
              VerifyOutcome::Kind::NotFound);
    EXPECT_EQ(verify_symbol(solid_rgba(100, 100, {255, 255, 255, 255}), "MENU-42").kind,
              VerifyOutcome::Kind::NotFound);
    EXPECT_EQ(verify_symbol(Bitmap{}, "MENU-42").kind, VerifyOutcome::Kind::NotFound);
}

TEST(VerifySymbol, TwoDifferentCodesInOnePictureMismatch) {
    Bitmap picture = solid_rgba(640, 320, {255, 255, 255, 255});
    composite_over(picture, code_picture("first code", 320), 0, 0);
    composite_over(picture, code_picture("second code", 320), 320, 0);
    const std::vector<std::string> texts = decode_all(picture);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "first code"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "second code"), texts.end());
    EXPECT_EQ(verify_symbol(picture, "first code"),
              (VerifyOutcome{VerifyOutcome::Kind::Mismatch, "second code"}));
    EXPECT_EQ(verify_symbol(picture, "second code"),
              (VerifyOutcome{VerifyOutcome::Kind::Mismatch, "first code"}));
}

}  // namespace
}  // namespace zemlitra
