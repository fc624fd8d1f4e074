/*
 * Tests the UTF-8 helpers: trimming, counting, checking, repairing, cutting by characters, case
 * mapping and character properties. Broken input is a main theme, because a bad sequence must
 * count as one unit that is not white space. Trimming is also compared with a slower reading from
 * the front, over pseudo-random mixes of whole and broken characters.
 */
#include "zemlitra/unicode.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace zemlitra {
namespace {

TEST(Unicode, TrimRemovesEveryWhiteSpaceKind) {
    EXPECT_EQ(trim("\u00A0 a b\u3000"), "a b");
    EXPECT_EQ(trim("\u2028x\u2029"), "x");
    EXPECT_EQ(trim("\t\n\v\f\r \u0085\u1680\u2000\u200A\u202F\u205Fz"), "z");
    EXPECT_EQ(trim("\u200Bz"), "\u200Bz");  // zero width space is not White_Space
    EXPECT_EQ(trim("   "), "");
}

TEST(Unicode, InvalidBytesCountOncePerSequenceAndAreNotSpace) {
    // C3 opens a two-byte character but E2 is no continuation byte, so C3 stands alone. Each bad
    // sequence becomes a single U+FFFD, which leaves the repaired text with five characters too.
    const std::string broken = "a\xC3\xE2\x82 \xFF";
    EXPECT_EQ(count_scalars(broken), 5u);  // a, C3, E2 82, space, FF
    EXPECT_FALSE(is_valid_utf8(broken));
    EXPECT_EQ(to_valid_utf8(broken), "a\uFFFD\uFFFD \uFFFD");
    EXPECT_EQ(trim(" \xFF "), "\xFF");
}

// Trimming from the end must agree with reading the text from the start,
// whatever broken bytes stand next to the white space.
TEST(Unicode, TrimMatchesAForwardReadingOfBrokenText) {
    // Reference version: begin settles on the first character that is not white space, end moves
    // past the last one. If there is none, begin stays at the size and end at 0, which selects the
    // empty result.
    const auto forward_trim = [](std::string_view text) {
        std::size_t begin = text.size();
        std::size_t end = 0;
        for_each_scalar(text, [&](const DecodedScalar& d, std::size_t pos) {
            if (d.valid && is_white_space(d.scalar))
                return;
            begin = std::min(begin, pos);
            end = pos + d.length;
        });
        return begin < end ? text.substr(begin, end - begin) : std::string_view{};
    };
    // The fragments can join up into white space: E3 80 followed by 80 makes U+3000, which must
    // then be trimmed.
    const std::string pieces[] = {"a",    " ",    "\xC2\xA0", "\xE3\x80\x80",     "\xE3\x80",
                                  "\x80", "\xC2", "\xE3",     "\xF0\x9F\x98\x80", "\xF0\x9F",
                                  "\xFF"};
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::uint32_t state = 12345;
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (int n = 0; n < 6; ++n) {
            state = state * 1103515245u + 12345u;
            // The upper bits are used because the low bits of such a generator repeat after short
            // periods.
            text += pieces[(state >> 16) % std::size(pieces)];
        }
        ASSERT_EQ(trim(text), forward_trim(text)) << testing::PrintToString(text);
    }
}

TEST(Unicode, RejectsOverlongSurrogatesAndOutOfRange) {
    // The first two spell a slash in more bytes than it needs, the third is the surrogate U+D800
    // and the fourth is U+110000, just past the last code point.
    for (const std::string bad : {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(is_valid_utf8(bad)) << bad;
    }
    EXPECT_TRUE(is_valid_utf8("\xF0\x9F\x98\x80"));
}

// The limit counts characters, so 1 keeps both bytes of the accented letter. A limit beyond the
// end returns the whole text.
TEST(Unicode, PrefixNeverCutsACharacter) {
    EXPECT_EQ(prefix_scalars("\u00E9t\u00E9", 1), "\u00E9");
    EXPECT_EQ(prefix_scalars("ab", 5), "ab");
}

TEST(Unicode, CaseMappingAndProperties) {
    EXPECT_EQ(unicode_lower("ÉTIQUETTE"), "étiquette");
    EXPECT_EQ(unicode_upper("png"), "PNG");
    // The ASCII version changes only A to Z, so the accented capital stays.
    EXPECT_EQ(ascii_lower("ÀB"), "Àb");
    EXPECT_TRUE(is_alphabetic(U'é'));
    EXPECT_TRUE(is_numeric(U'٣'));
    EXPECT_FALSE(is_alphabetic(U':'));
    EXPECT_FALSE(is_numeric(U'('));
    for (const char32_t ignorable : {U'\uFEFF', U'\u200D', U'\uFE0F', U'\u00AD'}) {
        EXPECT_TRUE(is_default_ignorable(ignorable)) << static_cast<unsigned>(ignorable);
    }
    EXPECT_FALSE(is_default_ignorable(U' '));
    EXPECT_FALSE(is_default_ignorable(U'\u2615'));
}

}  // namespace
}  // namespace zemlitra
