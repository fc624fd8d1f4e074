/*
 * Checks the functions that prepare text for the info windows, without opening a window: shortcut
 * lists become pairs, notices become styled lines, and feedback becomes a mail link. The parser is
 * tried on a small sample first, then the built-in notices are held to the form it needs.
 */
#include "app/windows/info_text.hpp"

#include <gtest/gtest.h>

#include "app/shell/texts.hpp"
#include "app/shell/top_bar.hpp"
#include "app/windows/windows.hpp"

namespace zemlitra {
namespace {

TEST(ShortcutRows, SplitAtTheFirstTwoSpaces) {
    const auto german = shortcut_rows(tr(Lang::De, TextKey::ShortcutList));
    ASSERT_EQ(german.size(), 7u);
    // The literal is split before the 5 because a hex escape takes every hex digit that follows
    // it, and would read A65 as one number.
    EXPECT_EQ(german[0], (ShortcutRow{"Strg+1\xE2\x80\xA6"
                                      "5",
                                      "Tab wechseln"}));
    // Only the first pair of spaces splits, so "this  list" keeps its own. The carriage return is
    // dropped, and a line without such a pair gets an empty second part.
    EXPECT_EQ(shortcut_rows("F1  this  list\r\nAlone"),
              (std::vector<ShortcutRow>{{"F1", "this  list"}, {"Alone", ""}}));
}

TEST(Notices, EachLineKindShowsAsTheRendererReadsIt) {
    const std::string text =
        "**# Heading one**\n"
        "## Two\n"
        "### Three   \n"
        "| Name | Licence |\n"
        "|---|:---:|\n"
        "| | |\n"
        "- a `bullet`\n"
        "  - indented\n"
        "#hashtag\n"
        "\n"
        "```text\n"
        "**kept** `as` # is | here\n"
        "```\n"
        "plain **bold**\n";
    using S = NoticeStyle;
    // Fourteen source lines give ten: the two fences, the table's rule and its row of empty cells
    // leave nothing. Marks are removed outside the fence and kept inside it. A "#" without a space
    // after it and an indented "-" both stay plain text.
    EXPECT_EQ(parse_notices(text), (std::vector<NoticeLine>{{S::Heading1, "Heading one"},
                                                            {S::Heading2, "Two"},
                                                            {S::Heading3, "Three"},
                                                            {S::Table, "Name  \xC2\xB7  Licence"},
                                                            {S::Bullet, "\xE2\x80\xA2  a bullet"},
                                                            {S::Plain, "  - indented"},
                                                            {S::Plain, "#hashtag"},
                                                            {S::Gap, ""},
                                                            {S::Code, "**kept** `as` # is | here"},
                                                            {S::Plain, "plain bold"}}));
}

TEST(Notices, BuiltInTextNamesTheProductLicenceAndItsComponents) {
    const std::string_view notices = notices_text();
    for (const char* needed : {"MIT License", "Dear ImGui", "SDL", "GTK", "spdlog", "zlib",
                               "DejaVu", "Fredoka", "SIL Open Font License"}) {
        EXPECT_NE(notices.find(needed), std::string_view::npos) << needed;
    }
    // Flips at each fence, so an odd number of fences leaves it true at the end.
    bool code = false;
    for (const auto line : split_lines(notices)) {
        code = line.starts_with("```") ? !code : code;
    }
    EXPECT_FALSE(code) << "every code fence is closed";
}

TEST(Notices, EveryParagraphOfTheBuiltInTextIsOneLine) {
    const std::vector<NoticeLine> lines = parse_notices(notices_text());
    // Each source line becomes a line of its own, so a paragraph broken in the source would show
    // as a plain line right after a plain line or a bullet.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_FALSE(
            lines[i].style == NoticeStyle::Plain &&
            (lines[i - 1].style == NoticeStyle::Plain || lines[i - 1].style == NoticeStyle::Bullet))
            << "a paragraph goes on in \"" << lines[i].text << "\"";
    }
}

TEST(FeedbackMail, SubjectIsEnglishAndPercentEncoded) {
    // Spaces, the colon and the apostrophe are encoded as %20, %3A and %27, while the dots of the
    // version stay as they are.
    EXPECT_EQ(feedback_mail_link(true),
              "mailto:feedback@zemlitra.example?subject="
              "Zemlitra%200.2.0%20feedback%3A%20I%20like%20it");
    EXPECT_EQ(feedback_mail_link(false),
              "mailto:feedback@zemlitra.example?subject="
              "Zemlitra%200.2.0%20feedback%3A%20Something%27s%20wrong");
}

}  // namespace
}  // namespace zemlitra
