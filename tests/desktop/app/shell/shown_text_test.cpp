/*
 * Runs a table of texts, each cut into lines, through ShownText and checks two results: the string
 * on display, with a line feed between lines, and the original text behind a selection in that
 * display. The two differ where a wrap adds a line feed or where a byte is shown as a substitute
 * character.
 */
#include "app/shell/shown_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zemlitra {
namespace {

// The text cut after each of `lengths` bytes, the rest as the last line.
std::vector<std::string_view> cut(std::string_view text, std::vector<std::size_t> lengths) {
    std::vector<std::string_view> lines;
    for (const std::size_t length : lengths) {
        lines.push_back(text.substr(0, length));
        // A line feed right after the cut is the text's own break and is skipped, as it belongs to
        // neither line: "one\ntwo" cut at 3 leaves "two", just as "onetwo" does. No length may
        // exceed what is left of the text, since remove_prefix requires that.
        text.remove_prefix(length + (text.size() > length && text[length] == '\n' ? 1 : 0));
    }
    lines.push_back(text);
    return lines;
}

TEST(ShownText, ShowsTheLinesAndCopiesTheTextBehindAnySelection) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::size_t> cuts;
        std::string shown;
        std::size_t first, last;  // shown scalars selected
        std::string copied;
    };
    // Texts with a NUL are built with an explicit length, since a plain literal would end at the
    // NUL.
    const Case cases[] = {
        {"wraps add no line feeds",
         "https://a.example/menu",
         {8, 10},
         "https://\na.example/\nmenu",
         0,
         24,
         "https://a.example/menu"},
        {"a part across a wrap",
         "https://a.example/menu",
         {8},
         "https://\na.example/menu",
         6,
         11,
         "//a."},
        {"a space kept at the end of its line", "Ana Lima", {4}, "Ana \nLima", 2, 7, "a Li"},
        {"the text's own line feeds stay", "one\ntwo", {3}, "one\ntwo", 0, 7, "one\ntwo"},
        {"a line feed alone", "one\ntwo", {3}, "one\ntwo", 3, 4, "\n"},
        {"a wrap alone", "onetwo", {3}, "one\ntwo", 3, 4, ""},
        {"scalars of every length",
         "\xC3\xA9\xE2\x98\x95\xF0\x9F\x98\x80!",
         {5},
         "\xC3\xA9\xE2\x98\x95\n\xF0\x9F\x98\x80!",
         1,
         4,
         "\xE2\x98\x95\xF0\x9F\x98\x80"},
        {"NUL shows as its picture",
         std::string("a\0b", 3),
         {},
         "a\xE2\x90\x80"
         "b",
         0,
         3,
         std::string("a\0b", 3)},
        {"an invalid byte shows as U+FFFD",
         "a\xFF"
         "b",
         {},
         "a\xEF\xBF\xBD"
         "b",
         1,
         2,
         "\xFF"},
        {"a selection past the end stops there", "abc", {}, "abc", 1, 99, "bc"},
    };
    for (const Case& c : cases) {
        // The lines are views into c.text, which stays alive in the table while `shown` is used.
        const ShownText shown(c.text, cut(c.text, c.cuts));
        EXPECT_EQ(shown.shown(), c.shown) << c.name;
        EXPECT_EQ(shown.original(c.first, c.last), c.copied) << c.name;
    }
}

}  // namespace
}  // namespace zemlitra
