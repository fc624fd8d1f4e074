#include "zemlitra/scan_picture.hpp"

#include <gtest/gtest.h>

#include "core/page_pixels.hpp"
#include "support/code_pictures.hpp"
#include "support/files.hpp"
#include "zemlitra/picture.hpp"
#include "zemlitra/resample.hpp"
#include "zemlitra/verify.hpp"

namespace zemlitra {
namespace {

using testing::code_picture;
using testing::solid_rgba;
using Kind = ScanTry::Kind;
using Texts = std::vector<std::string>;

constexpr testing::Rgba4 kWhitePixel{255, 255, 255, 255};

struct Scan {
    Texts texts;
    std::vector<ScanTry> tries;
};

Scan scan(const Bitmap& picture) {
    Scan result;
    result.texts =
        decode_image_qr(picture, [&](const ScanTry& pass) { result.tries.push_back(pass); });
    return result;
}

Bitmap on_white(std::uint32_t width, std::uint32_t height, const Bitmap& code, std::int64_t x,
                std::int64_t y) {
    Bitmap picture = solid_rgba(width, height, kWhitePixel);
    composite_over(picture, code, x, y);
    return picture;
}

TEST(DecodeImageQr, LargePictureIsDecodedFittedTo2000Pixels) {
    const Bitmap photo =
        on_white(4000, 3000, code_picture("https://example.com/big", 1200), 1400, 900);
    const Scan result = scan(photo);
    EXPECT_EQ(result.texts, Texts{"https://example.com/big"});
    EXPECT_EQ(result.tries, (std::vector<ScanTry>{{Kind::Fitted, 2000, 1500}}));
}

struct RetryCase {
    std::uint32_t width;
    std::uint32_t height;
    std::vector<ScanTry> tries;
};

TEST(DecodeImageQr, PictureWithoutACodeGoesThroughEveryTryWithTruncatedSides) {
    const RetryCase cases[] = {
        // Half and third both clamp to 32.
        {40,
         40,
         {{Kind::Fitted, 40, 40},
          {Kind::Half, 32, 32},
          {Kind::Third, 32, 32},
          {Kind::Inverted, 40, 40}}},
        // 97 x 0.5 = 48.5 and 200 x 0.33 = 66.0..., 97 x 0.33 = 32.01 are truncated.
        {200,
         97,
         {{Kind::Fitted, 200, 97},
          {Kind::Half, 100, 48},
          {Kind::Third, 66, 32},
          {Kind::Inverted, 200, 97}}},
        // 4001 x 3001: f = 2000 / 4001 gives 2000 x 1500; a side below 1 becomes 1.
        {4001,
         3001,
         {{Kind::Fitted, 2000, 1500},
          {Kind::Half, 1000, 750},
          {Kind::Third, 660, 495},
          {Kind::Inverted, 2000, 1500}}},
        {2,
         4500,
         {{Kind::Fitted, 1, 2000},
          {Kind::Half, 32, 1000},
          {Kind::Third, 32, 660},
          {Kind::Inverted, 1, 2000}}},
    };
    for (const RetryCase& c : cases) {
        const Scan result = scan(solid_rgba(c.width, c.height, kWhitePixel));
        EXPECT_TRUE(result.texts.empty()) << c.width << "x" << c.height;
        EXPECT_EQ(result.tries, c.tries) << c.width << "x" << c.height;
    }
}

TEST(DecodeImageQr, SameCodeTwiceGivesOneText) {
    const Bitmap code = code_picture("TABLE-7", 320);
    Bitmap picture = on_white(640, 320, code, 0, 0);
    composite_over(picture, code, 320, 0);
    EXPECT_GE(decode_all(picture).size(), 2u);
    EXPECT_EQ(scan(picture).texts, Texts{"TABLE-7"});
}

TEST(DecodeImageQr, TwoCodesGiveTwoTextsInDecodingOrder) {
    Bitmap picture = on_white(640, 320, code_picture("first code", 320), 0, 0);
    composite_over(picture, code_picture("second code", 320), 320, 0);
    Texts first_seen;
    push_unique_results(first_seen, decode_all(picture));
    const Texts texts = scan(picture).texts;
    EXPECT_EQ(texts, first_seen);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0], texts[1]);
}

TEST(DecodeImageQr, LightCodeOnDarkIsFoundOnlyByTheInvertedTry) {
    Style light_on_dark;
    light_on_dark.fg = {250, 250, 250};
    light_on_dark.bg = Rgb{20, 20, 40};
    const Scan result = scan(code_picture("light on dark", 300, light_on_dark));
    EXPECT_EQ(result.texts, Texts{"light on dark"});
    EXPECT_EQ(result.tries, (std::vector<ScanTry>{{Kind::Fitted, 300, 300},
                                                  {Kind::Half, 150, 150},
                                                  {Kind::Third, 99, 99},
                                                  {Kind::Inverted, 300, 300}}));
}

TEST(DecodeImageQr, DecodesPicturesOfAnyPixelFormatAndNothingFromAnEmptyOne) {
    const Bitmap rgba = code_picture("grey", 200);
    Bitmap grey{rgba.width, rgba.height, PixelFormat::Gray8, {}};
    for (std::size_t i = 0; i < rgba.pixels.size(); i += 4)
        grey.pixels.push_back(rgba.pixels[i]);
    EXPECT_EQ(decode_image_qr(grey), Texts{"grey"});
    EXPECT_TRUE(scan(Bitmap{}).tries.empty());
}

TEST(PushUniqueResults, AppendsOnlyTextsNotYetListedComparingBytes) {
    Texts texts{"a", "b"};
    push_unique_results(texts, {"b", "A", "c", "a", "c"});
    EXPECT_EQ(texts, (Texts{"a", "b", "A", "c"}));
}

// Made by an outside encoder in byte mode from Shift_JIS bytes, without an ECI.
TEST(DecodeImageQr, ShiftJisCodeWithoutEciReadsAsItsText) {
    const Bytes file =
        testing::read_bytes(std::string(ZEMLITRA_TEST_DATA_DIR) + "/pictures/shift_jis_menu.png");
    const auto picture = decode_image_bytes(file);
    ASSERT_TRUE(picture);
    const std::string menu = "\u30E1\u30CB\u30E5\u30FC\u306F\u3053\u3061\u3089";
    const Texts texts = decode_all(to_rgba8(*picture));
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), menu);
    EXPECT_EQ(decode_image_qr(*picture), Texts{menu});
}

}  // namespace
}  // namespace zemlitra
