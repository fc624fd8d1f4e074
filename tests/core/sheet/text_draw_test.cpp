/*
 * Checks text wrapping and drawing with the bundled fonts: line breaks, shrinking to a line limit,
 * the ellipsis, centring, blending and clipping. Rather than store reference images, the tests
 * draw the same text two ways and compare whole pages, for instance automatic shrinking against
 * lines wrapped beforehand at the final size. The helpers work out the width, size and end
 * position expected of a call. draw_text centres its lines on x, while draw_text_block starts them
 * at x, and both return the y below the text.
 */
#include "zemlitra/text_draw.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/page_pixels.hpp"
#include "zemlitra/assets.hpp"
#include "zemlitra/fatal.hpp"

namespace zemlitra {
namespace {

using testing::count_colour;
using testing::ink_box;
using testing::kWhite;
using Lines = std::vector<std::string>;

constexpr Rgb kBlack{0, 0, 0};

PageImage blank_page() {
    return make_white_page(1200, 700);
}

// The smallest width at which the text still wraps to one line, that is the
// line's width in whole pixels.
std::int32_t one_line_width(const std::string& text, float size) {
    // Binary search that relies on wrapping being monotonic: once the text fits, it fits at every
    // greater width. The text needs a space, because a single word is never split and would give
    // 0.
    std::int32_t low = 0;
    std::int32_t high = 100000;
    while (low < high) {
        const std::int32_t middle = (low + high) / 2;
        if (layout_text_lines(text, fredoka_bold_ttf(), middle, size).size() == 1)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

// The y below n lines at the given size: n line advances of 1.05 x size
// from the first baseline, then a gap of 0.15 x size.
std::int32_t bottom_of_lines(std::int32_t y, float size, int n) {
    // At size 100 the advance is 105, so three lines from y = 40 end at 40 + 315 and the gap adds
    // 15, giving 370. The ascent cancels out except for float rounding, but the casts truncate, so
    // reordering the arithmetic can move the result by a pixel.
    const float scale = size / 1210.0f;
    const float ascent = 974.0f * scale;
    const float advance = (1210.0f * scale + 0.0f * scale) * 1.05f;
    float baseline = static_cast<float>(y) + ascent;
    for (int i = 0; i < n; ++i)
        baseline += advance;
    return static_cast<std::int32_t>(baseline - ascent) + static_cast<std::int32_t>(0.15f * size);
}

float shrunk(float size, int steps) {
    // Multiplies step by step instead of using a power, since float rounding builds up at each
    // step and pages are compared exactly. Eight steps take 100 to about 43.05.
    for (int i = 0; i < steps; ++i)
        size *= 0.9f;
    return size;
}

std::string joined(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

TEST(LayoutTextLines, WrapsAtSingleSpacesAndKeepsParagraphs) {
    struct Case {
        std::string text;
        std::int32_t width;
        Lines lines;
    };
    // Empty text is one empty line, not none, and a final newline adds an empty line. Double
    // spaces survive inside a line. Words wider than the box stay whole on a line of their own.
    const std::vector<Case> cases{
        {"", 1000, {""}},
        {"two  spaces", 1000, {"two  spaces"}},
        {"first\n\nsecond", 1000, {"first", "", "second"}},
        {"ends\n", 1000, {"ends", ""}},
        {"a bb ccc", 1, {"a", "bb", "ccc"}},
        {"a Supercalifragilistic b", 60, {"a", "Supercalifragilistic", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(layout_text_lines(c.text, fredoka_bold_ttf(), c.width, 50.0f), c.lines) << c.text;
}

TEST(LayoutTextLines, ALineFitsWhenItsTruncatedWidthIsAtMostTheWidth) {
    // This is the exact boundary: at this width "one two" still fits, and one pixel less pushes
    // "two" to the next line.
    const std::int32_t width = one_line_width("one two", 100.0f);
    EXPECT_EQ(layout_text_lines("one two three", fredoka_bold_ttf(), width, 100.0f),
              (Lines{"one two", "three"}));
    EXPECT_EQ(layout_text_lines("one two three", fredoka_bold_ttf(), width - 1, 100.0f).front(),
              "one");
    // Smaller sizes fit more on a line.
    EXPECT_EQ(layout_text_lines("one two three", fredoka_bold_ttf(), width, 45.0f),
              (Lines{"one two three"}));
}

TEST(DrawText, BlankTextDrawsNothingAndKeepsY) {
    // These bytes are no font, and reading them would throw as in AnUnreadableFontIsAFatalFault,
    // so blank text has to return before the font is parsed.
    const std::vector<std::uint8_t> unreadable(16, 0);
    for (const std::string text : {"", "   ", "\n", " \t\n "}) {
        PageImage page = blank_page();
        EXPECT_EQ(draw_text(page, text, fredoka_bold_ttf(), 600, 80.0f, 123, 500, kBlack, 2), 123);
        EXPECT_EQ(draw_text_block(page, text, unreadable, 10, 80.0f, -7, 500, kBlack, 2), -7);
        EXPECT_EQ(page, blank_page());
    }
}

TEST(DrawText, ReturnsTheYBelowEveryLineIncludingEmptyOnes) {
    PageImage page = blank_page();
    const std::int32_t below =
        draw_text(page, "first\n\nsecond", fredoka_bold_ttf(), 600, 100.0f, 40, 1000, kBlack, 3);
    EXPECT_EQ(below, bottom_of_lines(40, 100.0f, 3));
    EXPECT_EQ(below, 40 + 315 + 15);
    // The empty middle line leaves a band without ink.
    EXPECT_EQ(count_colour(page, kWhite, 0, 40 + 110, page.width, 40 + 205),
              std::size_t{page.width} * 95);
}

TEST(DrawText, ShrinksUntilTheTextFitsTheLineLimit) {
    const std::string text = "ab cd ef gh ij";
    const std::int32_t width = 140;
    // The narrow box forces five lines at full size, so the limit of two cannot be met without
    // shrinking.
    ASSERT_EQ(layout_text_lines(text, fredoka_bold_ttf(), width, 100.0f).size(), 5u);
    int steps = 0;
    while (layout_text_lines(text, fredoka_bold_ttf(), width, shrunk(100.0f, steps)).size() > 2)
        ++steps;
    ASSERT_GT(steps, 0);
    // Beyond eight steps the text would be cut instead, which the next test covers.
    ASSERT_LE(steps, 8);
    const float size = shrunk(100.0f, steps);
    const Lines lines = layout_text_lines(text, fredoka_bold_ttf(), width, size);

    PageImage fitted = blank_page();
    const std::int32_t below =
        draw_text_block(fitted, text, fredoka_bold_ttf(), 20, 100.0f, 30, width, kBlack, 2);
    PageImage expected = blank_page();
    // The lines are already broken and the limit of 9 is generous, so this call neither shrinks
    // nor cuts and shows the plain result at that size.
    draw_text_block(expected, joined(lines), fredoka_bold_ttf(), 20, size, 30, width, kBlack, 9);
    EXPECT_EQ(fitted, expected);
    EXPECT_EQ(below, bottom_of_lines(30, size, 2));
}

TEST(DrawText, StopsShrinkingAtTheNinthStepAndCutsWithAnEllipsis) {
    // Each word stands on its own line at every size.
    const std::string text = "WWWW WWWW WWWW";
    // Eight reductions after the first attempt make nine sizes in all. Width 10 is too narrow for
    // any word, so there are three lines at each of them and the limit of 2 is never met.
    const float smallest = shrunk(100.0f, 8);
    ASSERT_EQ(layout_text_lines(text, fredoka_bold_ttf(), 10, smallest).size(), 3u);

    PageImage cut = blank_page();
    const std::int32_t below =
        draw_text(cut, text, fredoka_bold_ttf(), 600, 100.0f, 30, 10, kBlack, 2);
    PageImage expected = blank_page();
    // The ellipsis joins the last kept line without a space. This text has exactly two lines, so
    // it is drawn at the smallest size without further change.
    draw_text(expected, "WWWW\nWWWW\u2026", fredoka_bold_ttf(), 600, smallest, 30, 10, kBlack, 2);
    EXPECT_EQ(cut, expected);
    EXPECT_EQ(below, bottom_of_lines(30, smallest, 2));
}

TEST(DrawText, AWordWiderThanTheBoxOverflowsBothSidesWhenCentred) {
    PageImage page = blank_page();
    const std::int32_t below =
        draw_text(page, "Supercalifragilistic", fredoka_bold_ttf(), 600, 60.0f, 10, 100, kBlack, 1);
    // A lone word is one line however wide it is, so the limit of 1 is met and the size stays at
    // 60.
    EXPECT_EQ(below, bottom_of_lines(10, 60.0f, 1));
    const auto box = ink_box(page);
    // The box around x = 600 spans 550 to 650, and ink must appear beyond both ends.
    EXPECT_LT(box.left, 550u);
    EXPECT_GT(box.right, 650u);
}

TEST(DrawText, CentredLinesStartHalfTheirWidthLeftOfX) {
    for (const float size : {90.0f, 123.25f}) {
        const std::int32_t width = one_line_width("Ab cd", size);
        PageImage centred = blank_page();
        draw_text(centred, "Ab cd", fredoka_bold_ttf(), 601, size, 50, 1000, kBlack, 1);
        PageImage started = blank_page();
        // Halving uses integer division, so an odd width rounds down: a 245 pixel line would start
        // 122 left of x.
        draw_text_block(started, "Ab cd", fredoka_bold_ttf(), 601 - width / 2, size, 50, 1000,
                        kBlack, 1);
        EXPECT_EQ(centred, started) << size;
    }
}

TEST(DrawText, FractionalSizesAreNotRounded) {
    PageImage whole = blank_page();
    draw_text(whole, "Menu", fredoka_bold_ttf(), 600, 123.0f, 50, 1000, kBlack, 1);
    PageImage fractional = blank_page();
    draw_text(fractional, "Menu", fredoka_bold_ttf(), 600, 123.25f, 50, 1000, kBlack, 1);
    EXPECT_NE(whole, fractional);
}

TEST(DrawText, UnmappedCharactersUseGlyphZero) {
    auto drawn = [](const std::string& text) {
        PageImage page = blank_page();
        draw_text_block(page, text, fredoka_semibold_ttf(), 20, 100.0f, 50, 1000, kBlack, 1);
        return page;
    };
    // Three different characters the font lacks give the same picture, and that picture differs
    // from "ab", so they are neither dropped nor drawn as blank nothing.
    const PageImage emoji = drawn("a\U0001F600b");
    EXPECT_EQ(emoji, drawn("a\U0001F984b"));
    EXPECT_EQ(emoji, drawn("a\u4E00b"));
    EXPECT_NE(emoji, drawn("ab"));
}

TEST(DrawText, BlendsTheColourByCoverage) {
    const Rgb colour{200, 30, 90};
    PageImage page = blank_page();
    draw_text_block(page, "HI", fredoka_bold_ttf(), 20, 300.0f, 20, 1000, colour, 1);
    // Fully covered pixels take the colour exactly; edges lie between it and white.
    EXPECT_GT(count_colour(page, {200, 30, 90}), 1000u);
    // On white paper, blending can only raise a channel above the text colour, never below it; a
    // lower value would mean overflow or a wrong blend.
    for (std::size_t i = 0; i < page.pixels.size(); i += 3) {
        ASSERT_GE(page.pixels[i], 200);
        ASSERT_GE(page.pixels[i + 1], 30);
        ASSERT_GE(page.pixels[i + 2], 90);
    }
}

TEST(DrawText, ClipsAtTheRasterEdges) {
    PageImage page = make_white_page(60, 40);
    // The first text starts beyond the left and top edges, the second is centred on the right edge
    // and runs past the bottom, so all four sides are crossed.
    draw_text_block(page, "Hello there", fredoka_bold_ttf(), -30, 100.0f, -40, 1000, kBlack, 1);
    draw_text(page, "Hello there", fredoka_bold_ttf(), 60, 100.0f, 20, 1000, kBlack, 1);
    EXPECT_FALSE(ink_box(page).empty());
    EXPECT_EQ(page.pixels.size(), 60u * 40u * 3u);
}

TEST(DrawText, AnUnreadableFontIsAFatalFault) {
    const std::vector<std::uint8_t> unreadable(64, 7);
    PageImage page = blank_page();
    // Caught by hand because the message is checked as well as the type. FAIL returns from the
    // test without throwing, so the handler cannot hide a missing fault.
    try {
        draw_text(page, "Menu", unreadable, 10, 50.0f, 10, 500, kBlack, 1);
        FAIL() << "no fault";
    } catch (const FatalFault& fault) {
        EXPECT_EQ(fault.message(), "bundled font");
    }
    EXPECT_THROW(layout_text_lines("Menu", unreadable, 500, 50.0f), FatalFault);
}

}  // namespace
}  // namespace zemlitra
