#include "app/shell/glyph_fallback.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "desktop/app/make/fixture.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {
namespace {

using testing::MakeTest;

// Japanese, Chinese, Korean, Arabic, Hebrew and emoji: the first three and
// the emoji from the system's fonts, Arabic and Hebrew from the embedded one.
constexpr const char* kScripts =
    "\xE3\x81\x93\xE3\x82\x93\xE3\x81\xAB\xE3\x81\xA1\xE3\x81\xAF "  // こんにちは
    "\xE5\x92\x96\xE5\x95\xA1 "                                      // 咖啡
    "\xEC\xBB\xA4\xED\x94\xBC "                                      // 커피
    "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 "                      // مرحبا
    "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D "                              // שלום
    "\xF0\x9F\x98\x80\xF0\x9F\x8D\xB0";                              // 😀🍰

class GlyphFallback : public MakeTest {};

TEST_F(GlyphFallback, TextsOfOtherScriptsShowTheirOwnGlyphsFromTheNextFrameOn) {
    app().design.payload = Text{kScripts};
    next_frame();
    EXPECT_FALSE(drawn(kScripts)) << "the first frame lacks the glyphs";
    // Noted for the body font, the first of the atlas, and for no other.
    ASSERT_FALSE(noted_scalars().empty());
    const std::vector<char32_t>& body = noted_scalars()[0];
    for (const char* scalar : {"\xE5\x92\x96", "\xD7\xA9", "\xF0\x9F\x98\x80"}) {
        const char32_t wanted = decode_utf8(scalar, 0).scalar;
        EXPECT_NE(std::find(body.begin(), body.end(), wanted), body.end());
    }
    EXPECT_EQ(noted_count(), body.size()) << "nothing noted for any other font";
    next_frame();
    EXPECT_TRUE(drawn(kScripts)) << headless_.drawn_text();
    EXPECT_EQ(headless_.drawn_text().find("\xEF\xBF\xBD"), std::string::npos);

    const std::size_t noted = noted_count();
    next_frame();
    EXPECT_EQ(noted_count(), noted) << "glyphs once loaded are not noted again";
}

TEST_F(GlyphFallback, AFontTakesAtMostItsShareOfNewGlyphs) {
    std::string text;
    for (char32_t scalar = 0x4E00; scalar < 0x4E00 + kMaxNotedPerFont + 500; ++scalar) {
        append_utf8(text, scalar);
    }
    app().design.payload = Text{text};
    next_frame();
    ASSERT_FALSE(noted_scalars().empty());
    EXPECT_EQ(noted_scalars()[0].size(), kMaxNotedPerFont);
    next_frame();
    EXPECT_TRUE(drawn("\xE4\xB8\x80\xE4\xB8\x81")) << "the first ones show";  // 一丁
}

TEST_F(GlyphFallback, JoinersAndVariationSelectorsShowAsNothing) {
    // ☕️ (with the emoji selector), a zero-width joiner and a byte-order mark.
    app().design.payload = Text{
        "Caf\xC3\xA9 \xE2\x98\x95\xEF\xB8\x8F a\xE2\x80\x8D"
        "b \xEF\xBB\xBFz"};
    next_frame();
    next_frame();
    EXPECT_TRUE(drawn("Caf\xC3\xA9 \xE2\x98\x95 ab z")) << headless_.drawn_text();
    EXPECT_EQ(headless_.drawn_text().find("\xEF\xBF\xBD"), std::string::npos);
}

}  // namespace
}  // namespace zemlitra
