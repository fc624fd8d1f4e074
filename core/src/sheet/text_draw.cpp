/*
 * Wraps, shrinks and paints text on a page. draw_aligned opens the font, lets fit choose a size at
 * which the text keeps to its line limit, and sends the lines to draw_line, which places the
 * glyphs for paint to mix into the page. Measuring and drawing both use scale_for, so a line is
 * drawn at the size it was wrapped for. The returned y is meant as the start of the next text,
 * which lets callers stack texts by passing it on.
 */
#include "zemlitra/text_draw.hpp"

#include <algorithm>

#include "sheet/float_convert.hpp"
#include "sheet/font_face.hpp"
#include "zemlitra/fatal.hpp"
#include "zemlitra/text_pieces.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace {

constexpr float kShrinkStep = 0.9f;
constexpr float kSmallestShare = 0.45f;
constexpr float kLineSpacing = 1.05f;
constexpr float kGapBelow = 0.15f;
constexpr std::string_view kEllipsis = "\u2026";

enum class Align { Centre, Start };

FontFace open_font(FontBytes bytes) {
    std::optional<FontFace> font = FontFace::open(bytes);
    // The next line reads the optional, so this relies on raise_fatal not returning.
    if (!font)
        raise_fatal("bundled font");
    return std::move(*font);
}

// Pixels per font unit for a size measured from descender to ascender.
float scale_for(const FontFace& font, float size) {
    // The descender is normally negative: 800 and -200 span 1000 units, so a size of 100 gives 0.1
    // pixel per unit.
    return size / static_cast<float>(font.ascender() - font.descender());
}

// Sum of the advances, without kerning.
float line_width(const FontFace& font, std::string_view line, float scale) {
    float width = 0.0f;
    for_each_scalar(line, [&](const DecodedScalar& decoded, std::size_t) {
        width += static_cast<float>(font.advance(font.glyph_for(decoded.scalar))) * scale;
    });
    return width;
}

// Fills lines greedily, word by word. A paragraph adds at least one line, so an empty one is kept
// as an empty line.
void wrap_paragraph(const FontFace& font, std::string_view paragraph, std::int32_t width,
                    float scale, std::vector<std::string>& lines) {
    std::string current;
    for (const std::string_view word : split_pieces(paragraph, " ")) {
        std::string candidate = current;
        if (!current.empty())
            candidate += ' ';
        candidate += word;
        // A word wider than the limit still goes on a line of its own, because an empty line takes
        // whatever comes first; words are not split.
        if (current.empty() || to_int(line_width(font, candidate, scale)) <= width) {
            current = std::move(candidate);
        } else {
            lines.push_back(std::move(current));
            current = std::string(word);
        }
    }
    lines.push_back(std::move(current));
}

std::vector<std::string> wrap(const FontFace& font, std::string_view text, std::int32_t width,
                              float size) {
    const float scale = scale_for(font, size);
    std::vector<std::string> lines;
    for (const std::string_view paragraph : split_pieces(text, "\n"))
        wrap_paragraph(font, paragraph, width, scale, lines);
    return lines;
}

struct FittedText {
    std::vector<std::string> lines;
    float size;
};

// max_lines must be at least 1, or back() below would be called on an empty list; draw_aligned
// sees to that.
FittedText fit(const FontFace& font, std::string_view text, std::int32_t width, float size,
               std::uint32_t max_lines) {
    const float smallest = kSmallestShare * size;
    FittedText fitted{wrap(font, text, width, size), size};
    // The limit is tested before the step, so the last size can fall below it: from 100 the sizes
    // run 90, 81, 72.9 and on to 47.8, which is still above 45, and end at about 43.
    while (fitted.lines.size() > max_lines && fitted.size > smallest) {
        fitted.size *= kShrinkStep;
        // Wrapped from the full text again, since smaller letters move the breaks.
        fitted.lines = wrap(font, text, width, fitted.size);
    }
    // Reached when even the smallest size needs too many lines, for instance because the text has
    // more line breaks than allowed.
    if (fitted.lines.size() > max_lines) {
        fitted.lines.resize(max_lines);
        fitted.lines.back() += kEllipsis;
    }
    return fitted;
}

std::uint8_t blend(std::uint8_t old, float coverage, std::uint8_t channel) {
    const float value =
        static_cast<float>(old) * (1.0f - coverage) + coverage * static_cast<float>(channel);
    // The clamp keeps rounding errors out of the cast, which is undefined for a float outside the
    // range. The fraction is dropped: half coverage of black on white gives 127.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

// The glyph box is already in page coordinates and may hang over any edge, so rows and pixels
// outside the page are skipped one by one. A glyph without an outline has no rows and paints
// nothing.
void paint(PageImage& page, const GlyphCoverage& glyph, Rgb colour) {
    for (std::int32_t row = 0; row < glyph.height; ++row) {
        const std::int64_t y = std::int64_t{glyph.top} + row;
        if (y < 0 || y >= page.height)
            continue;
        for (std::int32_t column = 0; column < glyph.width; ++column) {
            const std::int64_t x = std::int64_t{glyph.left} + column;
            const std::uint8_t value =
                glyph.values[static_cast<std::size_t>(row) * glyph.width + column];
            if (x < 0 || x >= page.width || value == 0)
                continue;
            const float coverage = std::min(static_cast<float>(value) / 255.0f, 1.0f);
            std::uint8_t* pixel = &page.pixels[(static_cast<std::size_t>(y) * page.width +
                                                static_cast<std::size_t>(x)) *
                                               3];
            pixel[0] = blend(pixel[0], coverage, colour.r);
            pixel[1] = blend(pixel[1], coverage, colour.g);
            pixel[2] = blend(pixel[2], coverage, colour.b);
        }
    }
}

// The pen stays a float from glyph to glyph, so rounding does not pile up along the line. Kerning
// moves it here but is not part of line_width, so the drawn width can differ a little from the
// measured one.
void draw_line(PageImage& page, const FontFace& font, std::string_view line, float pen,
               float baseline, float scale, Rgb colour) {
    std::uint32_t previous = 0;
    // A flag is needed because glyph 0 is a real value for previous: it stands for a character the
    // font does not map.
    bool first = true;
    for_each_scalar(line, [&](const DecodedScalar& decoded, std::size_t) {
        const std::uint32_t glyph = font.glyph_for(decoded.scalar);
        if (!first)
            pen += static_cast<float>(font.kerning(previous, glyph)) * scale;
        paint(page, font.rasterize(glyph, pen, baseline, scale), colour);
        pen += static_cast<float>(font.advance(glyph)) * scale;
        previous = glyph;
        first = false;
    });
}

std::int32_t draw_aligned(PageImage& page, std::string_view text, FontBytes font_bytes,
                          std::int32_t x, float size, std::int32_t y, std::int32_t width,
                          Rgb colour, std::uint32_t max_lines, Align align) {
    // Blank text takes no room, not even the gap below, and the font is not opened.
    if (is_blank(text))
        return y;
    const FontFace font = open_font(font_bytes);
    const FittedText fitted = fit(font, text, width, size, std::max(max_lines, 1u));

    const float scale = scale_for(font, fitted.size);
    const float ascent = static_cast<float>(font.ascender()) * scale;
    const float advance = (static_cast<float>(font.ascender() - font.descender()) * scale +
                           static_cast<float>(font.line_gap()) * scale) *
                          kLineSpacing;
    // y is the top of the first line, while glyphs are placed by their baseline.
    float baseline = static_cast<float>(y) + ascent;
    for (const std::string& line : fitted.lines) {
        if (!line.empty()) {
            std::int32_t start = x;
            // x is the middle of the line here and its left edge otherwise.
            if (align == Align::Centre)
                start -= to_int(line_width(font, line, scale)) / 2;
            draw_line(page, font, line, static_cast<float>(start), baseline, scale, colour);
        }
        // Moves on for empty lines too, so blank lines in the text keep their height.
        baseline += advance;
    }
    // The top of the line that would come next, plus 15 percent of the size in use. One unshrunk
    // line of size 100 at y 180, in a font without line gap, ends at about 180 + 105 + 15 = 300.
    return to_int(baseline - ascent) + to_int(kGapBelow * fitted.size);
}

}  // namespace

std::vector<std::string> layout_text_lines(std::string_view text, FontBytes font,
                                           std::int32_t width, float size) {
    // Wraps at exactly the given size, without the shrinking and the line limit of the drawing
    // functions, so the lines can differ from those drawn.
    return wrap(open_font(font), text, width, size);
}

std::int32_t draw_text(PageImage& page, std::string_view text, FontBytes font, std::int32_t x,
                       float size, std::int32_t y, std::int32_t width, Rgb colour,
                       std::uint32_t max_lines) {
    return draw_aligned(page, text, font, x, size, y, width, colour, max_lines, Align::Centre);
}

std::int32_t draw_text_block(PageImage& page, std::string_view text, FontBytes font, std::int32_t x,
                             float size, std::int32_t y, std::int32_t width, Rgb colour,
                             std::uint32_t max_lines) {
    return draw_aligned(page, text, font, x, size, y, width, colour, max_lines, Align::Start);
}

}  // namespace zemlitra
