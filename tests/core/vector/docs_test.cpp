/*
 * Checks the SVG and EPS writers and the number formatting in short_number.hpp. Complete documents
 * for one small matrix are compared with stored fixtures, and narrower tests then search the
 * output for single elements, logo headers or sample lines. The SVG side takes the logo as PNG
 * bytes and the EPS side as decoded pixels, so each document case carries both forms.
 */
#include "zemlitra/vector_docs.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "support/files.hpp"
#include "zemlitra/short_number.hpp"

namespace zemlitra {
namespace {

std::string read_fixture(const std::string& name) {
    return testing::read_file(std::string(ZEMLITRA_TEST_DATA_DIR) + "/vector/" + name);
}

// A version 1 symbol whose finder areas are all dark (they must not be drawn
// as dots) and whose only other dark modules are a few known ones.
QrMatrix small_matrix() {
    // Modules are stored row by row, so (8, 0) is index 8 and (20, 20) is index 440, the last one.
    QrMatrix matrix;
    matrix.width = 21;
    matrix.modules.assign(21 * 21, 0);
    const auto set = [&](std::uint64_t column, std::uint64_t row) {
        matrix.modules[row * 21 + column] = 1;
    };
    for (std::uint64_t row = 0; row < 7; ++row) {
        for (std::uint64_t column = 0; column < 7; ++column) {
            set(column, row);
            set(column + 14, row);
            set(column, row + 14);
        }
    }
    // These five are the only modules outside the three 7 by 7 corners, which is why a later test
    // expects exactly five circles.
    for (const auto& [column, row] : {std::pair{8, 0}, {7, 7}, {3, 10}, {12, 10}, {20, 20}})
        set(column, row);
    return matrix;
}

Bitmap rgba(std::uint32_t width, std::uint32_t height, Bytes pixels) {
    return Bitmap{width, height, PixelFormat::Rgba8, std::move(pixels)};
}

// The two logo fields are set or left out together; render_svg reads the first and render_eps the
// second, so they need not show the same picture.
struct DocumentCase {
    std::string fixture;  // without extension
    Style style;
    std::optional<Bytes> logo_png;
    std::optional<Bitmap> logo;
};

const Rgb kInk{0x1B, 0x16, 0x3A};
// Just the first four bytes of a PNG, not a readable image. That is enough because the SVG carries
// the bytes as base64 without decoding them.
const Bytes kPngBytes = {0x89, 'P', 'N', 'G'};

// The cases vary dot shape, eye shape, background and logo together. The logo pixels include
// opaque, partly transparent and fully transparent ones, because EPS samples have no alpha and
// must be flattened.
std::vector<DocumentCase> document_cases() {
    return {
        {"square_sharp", Style{kInk, Rgb{255, 255, 255}, DotShape::Square, false, 4}, {}, {}},
        {"square_round_eyes_transparent",
         Style{Rgb{0x0A, 0x7F, 0x3C}, std::nullopt, DotShape::Square, true, 2},
         {},
         {}},
        {"rounded_logo", Style{kInk, Rgb{0xFD, 0xF6, 0xE3}, DotShape::Rounded, false, 4}, kPngBytes,
         rgba(2, 2, {255, 0, 0, 255, 0, 0, 255, 128, 0, 255, 0, 0, 10, 20, 30, 255})},
        {"circle_round_eyes_transparent_logo", Style{kInk, std::nullopt, DotShape::Circle, true, 1},
         kPngBytes, rgba(3, 1, {0, 0, 0, 255, 255, 255, 255, 255, 100, 100, 100, 51})},
    };
}

TEST(VectorDocs, SvgMatchesTheHandWrittenDocuments) {
    for (const DocumentCase& c : document_cases()) {
        // The comparison is exact, so a change in whitespace, element order or number formatting
        // requires new fixtures.
        EXPECT_EQ(render_svg(small_matrix(), c.style, c.logo_png), read_fixture(c.fixture + ".svg"))
            << c.fixture;
    }
}

TEST(VectorDocs, EpsMatchesTheHandWrittenDocuments) {
    for (const DocumentCase& c : document_cases()) {
        EXPECT_EQ(render_eps(small_matrix(), c.style, c.logo), read_fixture(c.fixture + ".eps"))
            << c.fixture;
    }
}

// Moves on by one character after a match, so overlapping occurrences count separately.
std::size_t count(const std::string& text, std::string_view part) {
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

TEST(VectorDocs, SvgWritesOnePathOnlyWhenThereAreDots) {
    QrMatrix empty = small_matrix();
    std::fill(empty.modules.begin(), empty.modules.end(), 0);
    for (const DotShape dots : {DotShape::Square, DotShape::Rounded, DotShape::Circle}) {
        Style style;
        style.dots = dots;
        const std::string with_dots = render_svg(small_matrix(), style, std::nullopt);
        // Square and rounded dots share a single path, while circles are one element each. With no
        // dark modules the path is left out altogether rather than written empty.
        EXPECT_EQ(count(with_dots, "<path"), dots == DotShape::Circle ? 0u : 1u);
        EXPECT_EQ(count(with_dots, "<circle"), dots == DotShape::Circle ? 5u : 0u);
        EXPECT_EQ(count(render_svg(empty, style, std::nullopt), "<path"), 0u);
    }
}

TEST(VectorDocs, SvgEmbedsTheLogoAsBase64) {
    const std::string svg = render_svg(small_matrix(), Style{}, Bytes{'f', 'o', 'o', 'b'});
    // Four bytes encode to eight characters with two padding signs. The closing tag directly after
    // the image shows the logo comes last and is therefore painted on top.
    EXPECT_NE(svg.find("href=\"data:image/png;base64,Zm9vYg==\"/>\n</svg>\n"), std::string::npos);
}

// The line of the EPS document that starts with `prefix`.
std::string eps_line(const std::string& eps, std::string_view prefix) {
    // Searching for the newline as well anchors the prefix to the start of a line, but means the
    // very first line is never found. A missing line gives an empty string, which fails the
    // caller's comparison.
    const std::size_t start = eps.find(std::string("\n") + std::string(prefix));
    if (start == std::string::npos)
        return {};
    return eps.substr(start + 1, eps.find('\n', start + 1) - start - 1);
}

TEST(VectorDocs, EpsSamplesLargeLogosAtMost256PixelsASide) {
    // The longer side is capped at 256 and the other follows in proportion: 1000 by 500 becomes
    // 256 by 128. Smaller logos are not enlarged. For 300 by 1 the height would scale to 0.85, yet
    // it has to stay at 1.
    const std::pair<Bitmap, std::string> cases[] = {
        {rgba(1000, 500, Bytes(1000 * 500 * 4, 255)), "256 128 8 [256 0 0 128 0 0]"},
        {rgba(200, 100, Bytes(200 * 100 * 4, 255)), "200 100 8 [200 0 0 100 0 0]"},
        {rgba(300, 1, Bytes(300 * 4, 255)), "256 1 8 [256 0 0 1 0 0]"},
    };
    for (const auto& [logo, header] : cases) {
        const std::string eps = render_eps(small_matrix(), Style{}, logo);
        EXPECT_TRUE(eps_line(eps, header.substr(0, header.find(' '))).starts_with(header))
            << header;
    }
    const std::string eps = render_eps(small_matrix(), Style{}, cases[0].first);
    // The string buffer holds one row of samples: 256 pixels of 3 bytes.
    EXPECT_EQ(eps_line(eps, "/pic"), "/pic 768 string def");
}

TEST(VectorDocs, EpsBreaksSampleLinesEvery24Pixels) {
    Bitmap logo = rgba(24, 2, Bytes(24 * 2 * 4, 0));
    const std::string eps = render_eps(small_matrix(), Style{}, logo);
    // One line is 24 pixels of 3 channels with 2 hex digits each, 144 characters. The logo is
    // black with alpha 0, so the f digits also show that transparent pixels are flattened onto
    // white.
    const std::string white_line(144, 'f');
    EXPECT_NE(eps.find("colorimage\n" + white_line + "\n" + white_line + "\n\ngrestore\n"),
              std::string::npos);
}

TEST(VectorDocs, EpsWithAnEmptyLogoDrawsOnlyThePlate) {
    // A bitmap that is present but has no pixels differs from no logo: the plate is still filled,
    // the image is skipped, and saves and restores of the graphics state stay balanced.
    const std::string eps = render_eps(small_matrix(), Style{}, Bitmap{});
    EXPECT_EQ(count(eps, " rr fill\n"), 1u);
    EXPECT_EQ(count(eps, "colorimage"), 0u);
    EXPECT_EQ(count(eps, "gsave"), count(eps, "grestore"));
}

TEST(ShortNumber, WritesTheShortestFormWithoutExponent) {
    // The text is the shortest that reads back as the same value in its own precision, so rounding
    // error stays visible: 0.15f * 6 is 0.90000004 as a float. Very small and very large values
    // are written out in full digits.
    const std::pair<float, std::string_view> floats[] = {
        {5.0f, "5"},          {0.15f * 6.0f, "0.90000004"}, {-12.5f, "-12.5"},
        {1e-7f, "0.0000001"}, {3e10f, "30000000000"},       {12.32f, "12.32"},
        {0.0f, "0"},          {16777216.0f, "16777216"},
    };
    for (const auto& [value, text] : floats)
        EXPECT_EQ(short_float(value), text);
    EXPECT_EQ(short_double(0.15 * 3), "0.44999999999999996");
    EXPECT_EQ(short_double(0.15 * 7), "1.05");
    EXPECT_EQ(short_double(1e21), "1000000000000000000000");
    EXPECT_EQ(short_float(-std::numeric_limits<float>::infinity()), "-inf");
}

}  // namespace
}  // namespace zemlitra
