// Text broken into lines: at spaces, and inside a word only when that word
// alone is wider than the line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/fit.hpp"
#include "app/shell/texts.hpp"
#include "desktop/headless_app.hpp"
#include "support/temp_dir.hpp"
#include "zemlitra/text_pieces.hpp"

namespace zemlitra {
namespace {

class WrappedLines : public ::testing::Test {
  protected:
    // No wrap width is given, so this is the length of the text on one line, in the same font and
    // size that wrap uses.
    float width_of(std::string_view text) const {
        return font()
            .CalcTextSizeA(kBodySize, FLT_MAX, 0.0f, text.data(), text.data() + text.size())
            .x;
    }
    std::vector<std::string_view> wrap(std::string_view text, float width) const {
        return wrapped_lines(font(), kBodySize, text, width);
    }
    const ImFont& font() const { return *headless_.app().fonts.get(FontFamily::Body, kBodySize); }

    // The lines together hold the text but for its line feeds, and none is
    // wider than the width.
    void expect_whole_and_within(std::string_view text, const std::vector<std::string_view>& lines,
                                 float width) const {
        // Lines keep their trailing spaces, so joining them restores the text. Those spaces may
        // hang past the width and are not measured.
        std::string joined;
        for (const std::string_view line : lines) {
            joined += line;
            EXPECT_LE(width_of(without_trailing_spaces(line)), width) << line;
        }
        std::string without_feeds(text);
        std::erase(without_feeds, '\n');
        EXPECT_EQ(joined, without_feeds);
    }

    testing::TempDir temp_;
    // Mutable so that the const helpers can call app() on it as on a non-const object. No frame is
    // drawn here; the tests need only the font.
    mutable testing::HeadlessApp headless_{temp_.path()};
};

TEST_F(WrappedLines, AWebAddressMovesWholeToTheNextLine) {
    for (const Lang lang : {Lang::En, Lang::Fr, Lang::De}) {
        const std::string_view message = tr(lang, TextKey::BadUrl);
        const std::size_t www = message.find("www.");
        ASSERT_NE(www, std::string_view::npos);
        // Room for everything up to "www." and a little more, not for the address.
        const float width = width_of(message.substr(0, www + 6));
        const auto lines = wrap(message, width);
        ASSERT_GE(lines.size(), 2u);
        bool address_whole = false;
        for (const std::string_view line : lines) {
            EXPECT_FALSE(without_trailing_spaces(line).ends_with("www.")) << line;
            address_whole |= line.find(message.substr(www, message.find(')', www) - www)) !=
                             std::string_view::npos;
        }
        EXPECT_TRUE(address_whole) << message;
        expect_whole_and_within(message, lines, width);
    }
}

TEST_F(WrappedLines, OnlyAWordWiderThanTheLineIsCutInside) {
    const std::string text = "Menu " + std::string(60, 'W') + " of the day";
    const float width = width_of("Menu of the");
    const auto lines = wrap(text, width);
    // The long word starts on a new line instead of filling the room left after "Menu ", and is
    // cut from there.
    EXPECT_EQ(lines.front(), "Menu ");
    EXPECT_GT(lines.size(), 3u);
    // The short words stay whole; only the long one is cut.
    for (const std::string_view line : lines) {
        for (const std::string_view word : split_pieces(without_trailing_spaces(line), " ")) {
            const bool short_word =
                word == "Menu" || word == "of" || word == "the" || word == "day";
            EXPECT_TRUE(short_word || word.find_first_not_of('W') == std::string_view::npos)
                << word;
        }
    }
    expect_whole_and_within(text, lines, width);
}

TEST_F(WrappedLines, LineFeedsBreakAndEveryLineKeepsItsSpaces) {
    // "four" does not fit behind "three" and moves down, while both spaces stay at the end of the
    // line before. The line feed ends the first line and belongs to no line.
    const auto lines = wrap("one two\nthree  four", width_of("three  fo"));
    const std::vector<std::string_view> expected = {"one two", "three  ", "four"};
    EXPECT_EQ(lines, expected);
}

TEST_F(WrappedLines, ALineNarrowerThanOneCharacterTakesOneCharacterEach) {
    // One pixel holds no character, yet each line takes one, so the wrapping still moves forward.
    // The bytes C3 A4 are one character in UTF-8 and stay together.
    const auto lines = wrap("W\xC3\xA4W", 1.0f);
    const std::vector<std::string_view> expected = {"W", "\xC3\xA4", "W"};
    EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace zemlitra
