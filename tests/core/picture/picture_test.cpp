/*
 * Checks decoding, logo preparation and PNG encoding of pictures against fixture files and bitmaps
 * built in memory. Bytes go through decode_image_bytes, and the tests look at the format, size and
 * samples of the result, or expect the bad_logo error. The logo and encoder tests decode the
 * produced PNG again, so they rely on the decoder that the first tests cover.
 */
#include "zemlitra/picture.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "support/files.hpp"
#include "support/png_bytes.hpp"
#include "zemlitra/render.hpp"

namespace zemlitra {
namespace {

Bytes read_fixture(const std::string& name) {
    return testing::read_bytes(std::string(ZEMLITRA_TEST_DATA_DIR) + "/pictures/" + name);
}

bool is_bad_logo(const Expected<Bitmap, CoreError>& result) {
    return !result && result.error() == CoreError::bad_logo();
}

// Works for 8-bit formats with at least three channels, because the offset counts channels as
// bytes and three of them are read. In a 16 pixel wide Rgb8 picture, (1, 1) starts at byte (1 * 16
// + 1) * 3 = 51.
std::array<int, 3> colour_at(const Bitmap& bitmap, std::uint32_t x, std::uint32_t y) {
    const std::size_t channels = channel_count(bitmap.format);
    const std::uint8_t* p = bitmap.pixels.data() + (std::size_t{y} * bitmap.width + x) * channels;
    return {p[0], p[1], p[2]};
}

// Each channel may be off by up to 24, which leaves room for the colour shifts of lossy formats
// such as JPEG.
bool near(std::array<int, 3> actual, std::array<int, 3> expected) {
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::abs(actual[i] - expected[i]) > 24)
            return false;
    }
    return true;
}

Bitmap solid(std::uint32_t width, std::uint32_t height, PixelFormat format) {
    Bitmap bitmap{width, height, format, {}};
    // 0xFF in every byte is white in all formats, and fully opaque in those with alpha.
    bitmap.pixels.assign(std::size_t{width} * height * bytes_per_pixel(format), 0xFF);
    return bitmap;
}

// A signature, an IHDR chunk claiming the size and format, and IEND.
Bytes png_header_only(std::uint32_t width, std::uint32_t height, std::uint8_t bit_depth,
                      std::uint8_t colour_type) {
    Bytes png = testing::png_head(width, height, bit_depth, colour_type);
    testing::append_png_chunk(png, "IEND", {});
    return png;
}

// The decoder gets bytes and no file name, so the content alone decides the format.
TEST(DecodeImageBytes, ReadsEveryFormatByItsContent) {
    struct Case {
        const char* file;
        PixelFormat format;
        std::uint32_t width;
    };
    const Case cases[] = {
        {"red_blue.png", PixelFormat::Rgb8, 16},       {"red_blue.jpg", PixelFormat::Rgb8, 16},
        {"jpeg_content.png", PixelFormat::Rgb8, 16},   {"progressive.jpg", PixelFormat::Rgb8, 16},
        {"red_blue.gif", PixelFormat::Rgba8, 16},      {"red_blue.webp", PixelFormat::Rgb8, 16},
        {"red_blue.bmp", PixelFormat::Rgb8, 16},       {"red_then_blue.gif", PixelFormat::Rgba8, 8},
        {"red_then_blue.webp", PixelFormat::Rgba8, 8},
    };
    for (const Case& c : cases) {
        const Expected<Bitmap, CoreError> picture = decode_image_bytes(read_fixture(c.file));
        ASSERT_TRUE(picture) << c.file;
        EXPECT_EQ(picture->format, c.format) << c.file;
        EXPECT_EQ(picture->width, c.width) << c.file;
        EXPECT_EQ(picture->height, 8u) << c.file;
        EXPECT_EQ(picture->pixels.size(),
                  std::size_t{picture->width} * picture->height * bytes_per_pixel(c.format));
        // Animations give their first, red frame.
        EXPECT_TRUE(near(colour_at(*picture, 1, 1), {255, 0, 0})) << c.file;
        // Near the bottom right corner the 16 pixel wide pictures are blue. The 8 pixel wide
        // animations are still red there, since their blue belongs to a later frame.
        EXPECT_TRUE(near(colour_at(*picture, picture->width - 2, 6),
                         c.width == 16 ? std::array{0, 0, 255} : std::array{255, 0, 0}))
            << c.file;
    }
}

TEST(DecodeImageBytes, KeepsGreyAndSixteenBitSamples) {
    const Expected<Bitmap, CoreError> grey16 = decode_image_bytes(read_fixture("grey16.png"));
    ASSERT_TRUE(grey16);
    EXPECT_EQ(grey16->format, PixelFormat::Gray16);
    // Both start at values other than the expected ones. The samples are copied with memcpy
    // because the pixels are stored as bytes; 0 and 65535 read the same in either byte order.
    std::uint16_t top = 1;
    std::uint16_t bottom = 0;
    std::memcpy(&top, grey16->pixels.data(), 2);
    std::memcpy(&bottom, grey16->pixels.data() + grey16->pixels.size() - 2, 2);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(bottom, 65535);

    const Expected<Bitmap, CoreError> grey = decode_image_bytes(read_fixture("grey.jpg"));
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->format, PixelFormat::Gray8);
}

TEST(DecodeImageBytes, RefusesUnknownFormats) {
    EXPECT_TRUE(is_bad_logo(decode_image_bytes(read_fixture("red_blue.tiff"))));
    EXPECT_TRUE(is_bad_logo(decode_image_bytes(Bytes{})));
    EXPECT_TRUE(is_bad_logo(decode_image_bytes(Bytes{'h', 'e', 'l', 'l', 'o'})));
    // The first three bytes of the PNG signature: a file shorter than a signature must be refused
    // like an unknown one.
    EXPECT_TRUE(is_bad_logo(decode_image_bytes(Bytes{0x89, 'P', 'N'})));
}

TEST(DecodeImageBytes, RefusesTruncatedAndCorruptFilesOfEveryFormat) {
    for (const char* file : {"red_blue.png", "red_blue.jpg", "progressive.jpg", "red_blue.gif",
                             "red_blue.webp", "red_blue.bmp", "red_then_blue.webp"}) {
        const Bytes whole = read_fixture(file);
        const Bytes half(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2));
        EXPECT_TRUE(is_bad_logo(decode_image_bytes(half))) << file << " truncated";
        Bytes corrupt = whole;
        // The first 16 bytes stay, so the format can still be recognised and the refusal has to
        // come from its decoder. In a PNG these bytes are the signature, the length of IHDR and
        // its name; the width after them then reads as 0xFFFFFFFF.
        std::fill(corrupt.begin() + 16, corrupt.end(), 0xFF);
        EXPECT_TRUE(is_bad_logo(decode_image_bytes(corrupt))) << file << " corrupt";
    }
}

TEST(DecodeImageBytes, AcceptsAFileOfExactlyTheSizeLimit) {
    Bytes file = read_fixture("red_blue.png");
    // Zeros after the end of the picture do not harm it, so they can pad the file to the limit.
    // The limit itself is allowed, and one byte more is refused.
    file.resize(kMaxPictureFileBytes, 0);
    EXPECT_TRUE(decode_image_bytes(file));
    file.push_back(0);
    EXPECT_TRUE(is_bad_logo(decode_image_bytes(file)));
}

TEST(DecodeImageBytes, AcceptsTheSideLimitAndRefusesOnePixelMore) {
    const Expected<Bitmap, CoreError> largest =
        decode_image_bytes(encode_png(solid(kMaxPictureSide, kMaxPictureSide, PixelFormat::Gray8)));
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->width, kMaxPictureSide);
    EXPECT_EQ(largest->height, kMaxPictureSide);
    // These pictures are one pixel wide or high, so they take little memory and only the side
    // limit can refuse them. Width and height are tested apart.
    EXPECT_TRUE(is_bad_logo(
        decode_image_bytes(encode_png(solid(kMaxPictureSide + 1, 1, PixelFormat::Gray8)))));
    EXPECT_TRUE(is_bad_logo(
        decode_image_bytes(encode_png(solid(1, kMaxPictureSide + 1, PixelFormat::Gray8)))));
}

TEST(DecodeImageBytes, RefusesSizesClaimedByTheHeaderBeforeDecoding) {
    // 60000 x 60000 RGBA would take 14 GB; 8192 x 4801 RGBA at 16 bits is
    // one row over the memory limit.
    EXPECT_TRUE(is_bad_logo(decode_image_bytes(png_header_only(60000, 60000, 8, 6))));
    // A row takes 8192 * 8 = 65536 bytes, so 4800 rows make exactly 300 MiB and row 4801 goes
    // over.
    EXPECT_TRUE(is_bad_logo(decode_image_bytes(png_header_only(8192, 4801, 16, 6))));
    EXPECT_TRUE(is_bad_logo(decode_image_bytes(png_header_only(0, 10, 8, 0))));
}

// A side over 512 shrinks to 512 while the other stays as it is, so the aspect ratio can change.
// 1000 x 300 becomes 512 x 300 on a square of 512, with (512 - 300) / 2 = 106 clear rows above it.
// 1024 x 600 becomes 512 x 512 and leaves no margin.
TEST(PrepareLogoPng, ShrinksEachSideOnItsOwnAndCentresOnATransparentSquare) {
    struct Case {
        std::uint32_t width;
        std::uint32_t height;
        std::uint32_t side;
        std::uint32_t top;  // first row of the picture
        std::uint32_t picture_height;
    };
    const Case cases[] = {
        {300, 200, 300, 50, 200}, {1000, 300, 512, 106, 300}, {2000, 2000, 512, 0, 512},
        {1024, 600, 512, 0, 512}, {700, 400, 512, 56, 400},   {200, 300, 300, 0, 300},
    };
    for (const Case& c : cases) {
        const Expected<Bytes, CoreError> png =
            prepare_logo_png(encode_png(solid(c.width, c.height, PixelFormat::Rgb8)));
        ASSERT_TRUE(png);
        const Expected<Bitmap, CoreError> logo = decode_image_bytes(*png);
        ASSERT_TRUE(logo);
        EXPECT_EQ(logo->width, c.side) << c.width << "x" << c.height;
        EXPECT_EQ(logo->height, c.side) << c.width << "x" << c.height;
        // The alpha lookup below steps four bytes a pixel and is valid for Rgba8 only. A square
        // source has no margins to look at.
        if (c.width == c.height || logo->format != PixelFormat::Rgba8)
            continue;
        const auto alpha = [&](std::uint32_t x, std::uint32_t y) {
            return logo->pixels[(std::size_t{y} * logo->width + x) * 4 + 3];
        };
        // Clear columns on the left, from the width after shrinking: 200 x 300 gives (300 - 200) /
        // 2 = 50, and the other cases give 0.
        const std::uint32_t left = (c.side - std::min(c.width, c.side)) / 2;
        EXPECT_EQ(alpha(left, c.top), 255) << c.width << "x" << c.height;
        EXPECT_EQ(alpha(left, c.top + c.picture_height - 1), 255) << c.width << "x" << c.height;
        // With top at 0 there is no row above the picture, and the unsigned top - 1 would wrap
        // round.
        if (c.top > 0) {
            EXPECT_EQ(alpha(left, c.top - 1), 0);
            EXPECT_EQ(alpha(left, c.top + c.picture_height), 0);
        }
        if (left > 0) {
            EXPECT_EQ(alpha(left - 1, 0), 0);
        }
    }
}

// Equality with the source means that no alpha channel was added and no sample changed. At exactly
// 512 a side is not shrunk.
TEST(PrepareLogoPng, KeepsASquarePictureOfAtMostTheLimitInItsFormat) {
    const Bitmap square = solid(512, 512, PixelFormat::Rgb8);
    const Expected<Bytes, CoreError> png = prepare_logo_png(encode_png(square));
    ASSERT_TRUE(png);
    const Expected<Bitmap, CoreError> logo = decode_image_bytes(*png);
    ASSERT_TRUE(logo);
    EXPECT_EQ(*logo, square);
    EXPECT_FALSE(prepare_logo_png(read_fixture("red_blue.tiff")));
}

TEST(EncodePng, RoundTripsEveryPixelFormat) {
    for (const PixelFormat format :
         {PixelFormat::Gray8, PixelFormat::GrayAlpha8, PixelFormat::Rgb8, PixelFormat::Rgba8,
          PixelFormat::Gray16, PixelFormat::GrayAlpha16, PixelFormat::Rgb16, PixelFormat::Rgba16}) {
        Bitmap bitmap{5, 3, format, {}};
        bitmap.pixels.resize(5 * 3 * bytes_per_pixel(format));
        // 37 is odd, so the values repeat only after 256 bytes. The largest bitmap here has 5 * 3
        // * 8 = 120, so all its bytes differ and a swapped channel or byte order shows. Alpha
        // varies too, so colours must come back without being multiplied by it.
        for (std::size_t i = 0; i < bitmap.pixels.size(); ++i)
            bitmap.pixels[i] = static_cast<std::uint8_t>(i * 37 + 11);
        const Expected<Bitmap, CoreError> decoded = decode_image_bytes(encode_png(bitmap));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(*decoded, bitmap) << static_cast<int>(format);
    }
}

// A photograph-like logo: colour gradients with noise and a soft edge.
Bytes photo_logo() {
    Bitmap logo = make_rgba(300, 300);
    std::uint32_t random = 7;
    for (std::size_t i = 0; i < logo.pixels.size(); i += 4) {
        // A linear congruential step from a fixed seed, wrapping at 32 bits, gives the same noise
        // on every run.
        random = random * 1103515245 + 12345;
        const std::size_t x = i / 4 % 300;
        const std::size_t y = i / 4 / 300;
        // The arithmetic binds tighter than the xor, so the gradient is computed first and the
        // noise, 0 to 15, then flips its low four bits.
        logo.pixels[i] = static_cast<std::uint8_t>(x * 255 / 300 ^ (random >> 28));
        logo.pixels[i + 1] = static_cast<std::uint8_t>(y * 255 / 300);
        logo.pixels[i + 2] = static_cast<std::uint8_t>(random >> 24);
        // Alpha climbs by 4 a column, from 0 at the left edge through 252 at column 63 to 255 from
        // column 64 on.
        logo.pixels[i + 3] = static_cast<std::uint8_t>(std::min<std::size_t>(255, x * 4));
    }
    return encode_png(logo);
}

TEST(EncodePng, RenderedCodesDecodeToExactlyTheirPixels) {
    Design opaque;
    opaque.payload = Link{"https://example.com/menu"};
    Design transparent = opaque;
    transparent.style.bg = std::nullopt;
    transparent.style.dots = DotShape::Circle;
    Design with_logo;
    with_logo.payload = Text{std::string(400, 'z')};
    with_logo.style.dots = DotShape::Rounded;
    with_logo.logo_png = photo_logo();
    for (const auto& [name, design] :
         {std::pair{"opaque", opaque}, {"transparent", transparent}, {"logo", with_logo}}) {
        const Bitmap image = render_design(design, 1200).value().image;
        const Expected<Bitmap, CoreError> decoded = decode_image_bytes(encode_png(image));
        ASSERT_TRUE(decoded) << name;
        // Compared inside EXPECT_TRUE, so a failure reports the design's name and not the pixels
        // of two 1200 pixel images.
        EXPECT_TRUE(*decoded == image) << name;
    }
}

}  // namespace
}  // namespace zemlitra
