/*
 * Loads the interface fonts into a bare ImGui context at pixel scale 2 and checks which glyphs
 * each family holds and which font get() picks for a size. The fixture creates the context first,
 * because the fonts go into the atlas that the context's IO holds, and destroys it after each
 * test. Glyph tests compare the result of missing() with an expected string, so a failure prints
 * the lacking characters themselves. The last test covers only the arithmetic of notice_lead and
 * needs no context.
 */
#include "app/shell/fonts.hpp"

#include <gtest/gtest.h>

#include "app/shell/texts.hpp"
#include "app/shell/widgets.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {
namespace {

class FontsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        context_ = ImGui::CreateContext();
        fonts_ = Fonts::load(*ImGui::GetIO().Fonts, 2.0f);
    }
    void TearDown() override { ImGui::DestroyContext(context_); }

    // The code points of the text that the font has no glyph for.
    static std::string missing(const ImFont* font, std::string_view text) {
        std::string lacking;
        for_each_scalar(text, [&](const DecodedScalar& decoded, std::size_t) {
            const char32_t scalar = decoded.scalar;
            // A line feed breaks the line and needs no glyph. The lookup without fallback returns
            // null for an absent glyph, where the ordinary one would return the replacement glyph
            // and hide the gap.
            if (scalar != '\n' &&
                font->FindGlyphNoFallback(static_cast<ImWchar>(scalar)) == nullptr) {
                append_utf8(lacking, scalar);
            }
        });
        return lacking;
    }

    ImGuiContext* context_ = nullptr;
    Fonts fonts_;
};

TEST_F(FontsTest, EveryInterfaceTextAndUserScriptHasGlyphsInBodyAndBrandFonts) {
    const std::string samples =
        "\xE2\x80\xA6 \xE2\x80\x94 \xC2\xB7 \xC3\x97 \xE2\x80\xA2 \xC2\xAB \xC2\xBB \xE2\x80\x9E "
        "\xE2\x80\x9C "  // … — · × • « » „ “
        "\xCE\x9A\xCE\xB1\xCE\xBB\xCE\xB7\xCE\xBC\xCE\xAD\xCF\x81\xCE\xB1 "  // Καλημέρα
        "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 "                  // Привет
        "\xC5\x81\xC3\xB3"
        "d\xC5\xBA \xC8\x98 \xE2\x82\xAC";  // Łódź Ș €
    for (FontFamily family : {FontFamily::Body, FontFamily::Brand, FontFamily::Bold}) {
        const ImFont* font = fonts_.get(family, 16.0f);
        EXPECT_EQ(missing(font, samples), "");
        for (int lang = 0; lang < kLangCount; ++lang) {
            for (int key = 0; key < kTextKeyCount; ++key) {
                const auto text = tr(static_cast<Lang>(lang), static_cast<TextKey>(key));
                EXPECT_EQ(missing(font, text), "") << "language " << lang << " key " << key;
            }
        }
    }
}

TEST_F(FontsTest, SizesAreRasterizedAtThePixelScaleAndPickedByNearestSize) {
    EXPECT_EQ(fonts_.get(FontFamily::Body, kBodySize)->FontSize, 30.0f);
    EXPECT_EQ(fonts_.get(FontFamily::Brand, 40.0f)->FontSize, 80.0f);
    // Asked for 11.2, get() answers with the font rasterized for 11, which is 22 pixels at scale
    // 2, and not with one of 22.4.
    EXPECT_EQ(fonts_.get(FontFamily::Mono, 11.2f)->FontSize, 22.0f);
    EXPECT_NE(fonts_.get(FontFamily::Brand, 22.0f), fonts_.get(FontFamily::Body, 22.0f));
}

TEST_F(FontsTest, ExtraScalarsComeFromTheEmbeddedFontsOrTheSystemsFonts) {
    // 咖 only a system font has; ש the embedded body font has but not its
    // monospace one; the private-use scalar no font has.
    const NotedScalars extra(15, {U'\u5496', U'\u05E9', U'\U0010FFFD'});
    fonts_ = Fonts::load(*ImGui::GetIO().Fonts, 2.0f, extra);
    for (FontFamily family :
         {FontFamily::Body, FontFamily::Bold, FontFamily::Brand, FontFamily::Mono}) {
        const ImFont* font = fonts_.get(family, 16.0f);
        EXPECT_EQ(missing(font, "\xE5\x92\x96\xD7\xA9"), "") << static_cast<int>(family);
        // The scalar comes back as missing, which also shows that missing() does report gaps and
        // that the empty results above mean something.
        EXPECT_EQ(missing(font, "\xF4\x8F\xBF\xBD"), "\xF4\x8F\xBF\xBD");
    }
    EXPECT_EQ(fonts_.get(FontFamily::Body, kBodySize)->FontSize, 30.0f);
}

TEST(NoticeLead, CentresTheBadgeAndTextAndNeverGoesNegative) {
    // Besides the text width, 26 px go to the badge and its gap: (400 - 174 - 26) / 2 = 100. The
    // second case would give -113 and is held at 0. The third gives 2.495, and the nearest 32nd is
    // 80/32 = 2.5.
    EXPECT_FLOAT_EQ(notice_lead(400.0f, 174.0f), 100.0f);
    EXPECT_FLOAT_EQ(notice_lead(100.0f, 300.0f), 0.0f);
    EXPECT_FLOAT_EQ(notice_lead(101.0f, 70.01f), 2.5f) << "rounded to 1/32 px";
}

}  // namespace
}  // namespace zemlitra
