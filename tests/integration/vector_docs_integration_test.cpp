// Rasterizes the SVG and EPS documents with rsvg-convert and Ghostscript and
// reads the codes back with the project's own decoder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "support/command.hpp"
#include "support/files.hpp"
#include "support/temp_dir.hpp"
#include "zemlitra/picture.hpp"
#include "zemlitra/qr.hpp"
#include "zemlitra/resample.hpp"
#include "zemlitra/vector_docs.hpp"
#include "zemlitra/verify.hpp"

namespace zemlitra {
namespace {

namespace fs = std::filesystem;

// Draws a code of this text in three styles, with and without a logo, and checks that it survives
// both vector formats. The test passes each document to svg_texts or eps_texts, which write it,
// run a converter and hand the PNG to decode_png; holds then looks for the text. All documents of
// a run share one scratch folder, so each case needs its own name.
constexpr std::string_view kText = "https://zemlitra.example/menu?table=12&lang=fr";

// An orange disc with a dark ring on a transparent square, as a prepared logo.
Bytes logo_png() {
    Bitmap picture = make_rgba(96, 96);
    for (std::uint32_t y = 0; y < 96; ++y) {
        for (std::uint32_t x = 0; x < 96; ++x) {
            // 47.5 is the middle of the indexes 0 to 95, which keeps the disc symmetric.
            const float dx = static_cast<float>(x) - 47.5f;
            const float dy = static_cast<float>(y) - 47.5f;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Pixels outside the disc keep the value make_rgba gave them. In row 47, x = 0 lies
            // about 47.5 from the centre and is skipped, x = 5 at about 42.5 is ring, and x = 47
            // is disc.
            if (r > 46.0f)
                continue;
            std::uint8_t* p = &picture.pixels[(y * 96 + x) * 4];
            const bool ring = r > 38.0f;
            p[0] = ring ? 0x2B : 0xD9;
            p[1] = ring ? 0x21 : 0x82;
            p[2] = ring ? 0x60 : 0x1A;
            p[3] = 255;
        }
    }
    auto prepared = prepare_logo_png(encode_png(picture));
    EXPECT_TRUE(prepared.has_value());
    return prepared.has_value() ? *prepared : Bytes{};
}

class VectorDocsRasterized : public ::testing::Test {
  protected:
    // Runs the command; the paths in it are this test's own.
    static void run(const std::string& command) {
        const testing::CommandResult result = testing::run_command(command);
        // A fatal failure only leaves run itself; svg_texts and eps_texts still go on to read the
        // PNG.
        ASSERT_EQ(result.status, 0) << command << "\n" << result.output;
    }

    std::vector<std::string> decode_png(const fs::path& png) {
        const auto picture = decode_image_bytes(testing::read_bytes(png));
        EXPECT_TRUE(picture.has_value()) << png;
        // A picture that can't be decoded gives an empty list, so the caller's check fails as
        // well.
        return picture.has_value() ? decode_all(to_rgba8(*picture)) : std::vector<std::string>{};
    }

    std::vector<std::string> svg_texts(const std::string& svg, const std::string& name) {
        const fs::path source = dir_ / (name + ".svg");
        const fs::path png = dir_ / (name + "-svg.png");
        testing::write_file(source, svg);
        // The white background matters for the style without one, whose dark dots would otherwise
        // stand on transparent pixels.
        run("rsvg-convert -w 480 -h 480 -b white -o '" + png.string() + "' '" + source.string() +
            "'");
        return decode_png(png);
    }

    std::vector<std::string> eps_texts(const std::string& eps, const std::string& name) {
        const fs::path source = dir_ / (name + ".eps");
        const fs::path png = dir_ / (name + "-eps.png");
        testing::write_file(source, eps);
        // -dBATCH and -dNOPAUSE keep Ghostscript from waiting for input, and -dEPSCrop makes the
        // page as large as the document's bounding box. At 160 dpi a point is about 2.2 pixels.
        run("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r160 -dEPSCrop -sOutputFile='" +
            png.string() + "' '" + source.string() + "'");
        return decode_png(png);
    }

    // Must stay above dir_, whose initializer reads it: members are initialized in order of
    // declaration.
    testing::TempDir temp_;
    fs::path dir_ = temp_.path();
};

bool holds(const std::vector<std::string>& texts, std::string_view text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(VectorDocsRasterized, EveryDotShapeReadsBackWithAndWithoutLogo) {
    const Bytes png = logo_png();
    const auto decoded = decode_image_bytes(png);
    ASSERT_TRUE(decoded.has_value());
    // render_eps takes the logo as a decoded bitmap, while render_svg takes the PNG bytes.
    const std::optional<Bitmap> eps_logo = *decoded;

    struct Case {
        DotShape dots;
        bool round_corners;
        std::optional<Rgb> bg;
    };
    // Each dot shape appears once with its own corners and background, not in every combination:
    // three styles, two logo settings and two formats make 12 documents.
    const Case cases[] = {
        {DotShape::Square, false, Rgb{255, 255, 255}},
        {DotShape::Rounded, true, Rgb{0xFD, 0xF6, 0xE3}},
        {DotShape::Circle, true, std::nullopt},
    };
    for (const Case& c : cases) {
        for (const bool with_logo : {false, true}) {
            // The shape's number plus L for a logo keeps the file names of the six cases apart.
            const std::string name =
                std::to_string(static_cast<int>(c.dots)) + (with_logo ? "L" : "");
            SCOPED_TRACE(name);
            // The logo setting goes into the encoder too, so the matrix is built anew for each
            // case.
            const auto matrix = encode_qr_bits(kText, with_logo);
            ASSERT_TRUE(matrix.has_value());
            const Style style{Rgb{0x1B, 0x16, 0x3A}, c.bg, c.dots, c.round_corners, 4};

            const std::string svg =
                render_svg(*matrix, style, with_logo ? std::optional(png) : std::nullopt);
            EXPECT_TRUE(holds(svg_texts(svg, name), kText));

            const std::string eps = render_eps(*matrix, style, with_logo ? eps_logo : std::nullopt);
            EXPECT_TRUE(holds(eps_texts(eps, name), kText));
        }
    }
}

}  // namespace
}  // namespace zemlitra
