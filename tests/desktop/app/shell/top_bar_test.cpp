/*
 * Checks the top bar, the sticky notice and the bottom bar, partly by computed spans and partly by
 * the glyphs a headless app draws. measure_top_bar takes text widths in the app's current language
 * and lay_out_top_bar turns them into spans. pieces pairs those spans with their labels, and
 * label_box looks for the same labels among the drawn glyphs. The language must therefore be set
 * on the app before measuring or drawing.
 */
#include "app/shell/top_bar.hpp"

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <optional>
#include <string>
#include <vector>

#include "app/shell/product.hpp"
#include "app/shell/texts.hpp"
#include "desktop/headless_app.hpp"
#include "support/temp_dir.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {
namespace {

using testing::DrawnGlyph;
using testing::HeadlessApp;

// Indexed like TopBarLayout::tabs: pieces pairs kTabKeys[i] with tabs[i], so both must keep the
// same left-to-right order.
constexpr TextKey kTabKeys[kTabCount] = {TextKey::TabMake, TextKey::TabPrint, TextKey::TabBatch,
                                         TextKey::TabScan, TextKey::TabMyCodes};
// Kept free at both ends of the bar: in a window 720 wide the bar runs from 18 to 702.
constexpr float kBarMargin = 18.0f;
constexpr float kAfterSplash = 1.0;

// The box of the label's glyphs drawn above `bottom` (spaces are not drawn).
std::optional<ImRect> label_box(const std::vector<DrawnGlyph>& drawn, std::string_view label,
                                float bottom) {
    std::vector<ImWchar> wanted;
    for_each_scalar(label, [&](const DecodedScalar& decoded, std::size_t) {
        if (decoded.scalar != ' ') {
            wanted.push_back(static_cast<ImWchar>(decoded.scalar));
        }
    });
    std::vector<const DrawnGlyph*> row;
    for (const DrawnGlyph& glyph : drawn) {
        if (glyph.max.y <= bottom) {
            row.push_back(&glyph);
        }
    }
    // Adding to start, rather than subtracting the sizes, keeps the unsigned numbers from wrapping
    // round when the row is shorter than the label; the loop then ends at once.
    for (std::size_t start = 0; start + wanted.size() <= row.size(); ++start) {
        std::size_t i = 0;
        while (i < wanted.size() && row[start + i]->codepoint == wanted[i]) {
            ++i;
        }
        if (i == wanted.size()) {
            // The first matching run wins. Its box grows over every glyph of the label, so a label
            // broken over two lines gives a box that spans both.
            ImRect box(row[start]->min, row[start]->max);
            for (i = 1; i < wanted.size(); ++i) {
                box.Add(ImRect(row[start + i]->min, row[start + i]->max));
            }
            return box;
        }
    }
    return std::nullopt;
}

// The pieces of the bar from left to right, with their labels; none for
// the icon and for a product name that is not shown.
std::vector<std::pair<TopBarSpan, std::string>> pieces(const TopBarLayout& layout, Lang lang) {
    std::vector<std::pair<TopBarSpan, std::string>> shown;
    if (layout.icon.width > 0.0f) {
        shown.emplace_back(layout.icon, "");
    }
    if (layout.brand != BrandShown::Nothing) {
        shown.emplace_back(layout.brand_span, "Zemlitra");
    }
    // Appended from left to right, because expect_in_order_inside compares each piece only with
    // the one before it.
    for (int i = 0; i < kTabCount; ++i) {
        shown.emplace_back(layout.tabs[static_cast<std::size_t>(i)], tr(lang, kTabKeys[i]));
    }
    shown.emplace_back(layout.settings, tr(lang, TextKey::Settings));
    return shown;
}

// The strict comparison between neighbours also fails for pieces that merely touch. The right end
// is allowed a thousandth of a pixel for float rounding.
void expect_in_order_inside(const TopBarLayout& layout, Lang lang, float width) {
    const auto shown = pieces(layout, lang);
    EXPECT_GE(shown.front().first.x, kBarMargin);
    EXPECT_LE(shown.back().first.right(), width - kBarMargin + 1e-3f);
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_LT(shown[i - 1].first.right(), shown[i].first.x)
            << shown[i - 1].second << " and " << shown[i].second << " at " << width;
    }
}

class TopBar : public ::testing::Test {
  protected:
    void SetUp() override { headless_.frame_at(0.0); }  // the splash starts

    // The app drawn past the splash in a window of `width` x 520.
    HeadlessApp& drawn(Lang lang, float width) {
        headless_.app().lang = lang;
        ImGui::GetIO().DisplaySize = ImVec2(width, 520.0f);
        // Time moves on by 0.1 with each call: 1.0, 1.1, 1.2 and so on. The returned reference is
        // to the one shared app, so glyphs asked of it later are those of the latest call.
        headless_.frame_at(kAfterSplash + (frames_++) * 0.1);
        return headless_;
    }

    testing::TempDir temp_;
    HeadlessApp headless_{temp_.path()};
    int frames_ = 0;
};

TEST_F(TopBar, NothingOverlapsOrLeavesTheBarAtAnyWidthInEveryLanguage) {
    for (int l = 0; l < kLangCount; ++l) {
        const auto lang = static_cast<Lang>(l);
        headless_.app().lang = lang;
        // One measurement per language serves all 45 window widths from 720 to 1600.
        const TopBarWidths widths = measure_top_bar(headless_.app());
        for (float width = 720.0f; width <= 1600.0f; width += 20.0f) {
            expect_in_order_inside(lay_out_top_bar(widths, kBarMargin, width - kBarMargin), lang,
                                   width);
        }
    }
}

TEST_F(TopBar, AtTheSmallestWindowEveryLabelIsDrawnInsideItsPlace) {
    for (int l = 0; l < kLangCount; ++l) {
        const auto lang = static_cast<Lang>(l);
        const HeadlessApp& app = drawn(lang, 720.0f);
        const TopBarLayout layout =
            lay_out_top_bar(measure_top_bar(headless_.app()), kBarMargin, 720.0f - kBarMargin);
        const float bar_bottom = 60.0f;
        for (const auto& [span, label] : pieces(layout, lang)) {
            if (label.empty()) {
                continue;
            }
            const auto box = label_box(app.drawn_glyphs(), label, bar_bottom);
            ASSERT_TRUE(box) << label;
            // A glyph's picture may stand a fraction of a pixel outside its advance.
            EXPECT_GE(box->Min.x, span.x - 1.0f) << label;
            EXPECT_LE(box->Max.x, span.right() + 1.0f) << label;
            if (layout.brand == BrandShown::Nothing) {
                EXPECT_NE(label, "Zemlitra");
            }
        }
        // This also covers glyphs without an entry in pieces, such as the tagline: in the bar, all
        // must lie between 18 and 702.
        for (const DrawnGlyph& glyph : app.drawn_glyphs()) {
            if (glyph.max.y <= bar_bottom) {
                EXPECT_GE(glyph.min.x, kBarMargin);
                EXPECT_LE(glyph.max.x, 720.0f - kBarMargin);
            }
        }
        // The tagline has no entry of its own in pieces, so it is sought separately and must be
        // drawn exactly when the layout says so.
        const bool tagline =
            label_box(app.drawn_glyphs(), tr(lang, TextKey::Tagline), bar_bottom).has_value();
        EXPECT_EQ(tagline, layout.brand == BrandShown::NameAndTagline);
    }
}

TEST_F(TopBar, TheUsualWindowKeepsTheUsualSpacingAndTheWholeProductName) {
    headless_.app().lang = Lang::En;
    // The bar ends at 1180 - 18 = 1162. The comparisons below are exact, so any squeezing of the
    // padding or of the gaps of 24 and 10 shows.
    const TopBarLayout layout =
        lay_out_top_bar(measure_top_bar(headless_.app()), kBarMargin, 1180.0f - kBarMargin);
    EXPECT_EQ(layout.brand, BrandShown::NameAndTagline);
    EXPECT_EQ(layout.padding, 14.0f);
    EXPECT_EQ(layout.tabs[0].x, layout.brand_span.right() + 24.0f);
    EXPECT_EQ(layout.tabs[1].x, layout.tabs[0].right() + 10.0f);
    EXPECT_EQ(layout.settings.right(), 1180.0f - kBarMargin);
}

TEST_F(TopBar, StickyNoticeWrapsAndKeepsItsCloseButtonInsideTheWindow) {
    for (int l = 0; l < kLangCount; ++l) {
        // The notice is the same English text in every language. Its long path has no space to
        // break at, which makes it a hard case for the smallest width.
        headless_.app().toast = Toast{
            "Your saved codes file was damaged and was set aside as /home/someone/.local/"
            "share/Tarnquill/Zemlitra/codes.damaged-1700000000.json.",
            kStickyToast, ToastKind::Warning};
        const HeadlessApp& app = drawn(static_cast<Lang>(l), 720.0f);
        // The variable app refers to the same object, so the glyphs read below are those of this
        // second frame.
        drawn(static_cast<Lang>(l), 720.0f);  // the first frame of a toast only measures it
        const auto close = label_box(app.drawn_glyphs(), "\u00D7", 520.0f);
        ASSERT_TRUE(close);
        EXPECT_GE(close->Min.x, 0.0f);
        EXPECT_LE(close->Max.x, 720.0f);
        const auto start = label_box(app.drawn_glyphs(), "Yoursaved", 520.0f);
        const auto end = label_box(app.drawn_glyphs(), "1700000000.json.", 520.0f);
        ASSERT_TRUE(start && end);
        EXPECT_GE(start->Min.x, 0.0f);
        EXPECT_LE(end->Max.x, 720.0f);
        EXPECT_GT(end->Min.y, start->Max.y) << "the text is wrapped";
        EXPECT_LT(close->Max.y, end->Min.y) << "the button stands by the first line";
    }
}

TEST_F(TopBar, BottomBarKeepsItsTwoTextsApartOrLeavesTheMakerOut) {
    for (int l = 0; l < kLangCount; ++l) {
        const auto lang = static_cast<Lang>(l);
        for (const float width : {720.0f, 900.0f, 1180.0f}) {
            const HeadlessApp& app = drawn(lang, width);
            const auto promises =
                label_box(app.drawn_glyphs(), tr(lang, TextKey::Promises), 520.0f);
            ASSERT_TRUE(promises);
            EXPECT_LE(promises->Max.x, width - kBarMargin + 1.0f);
            // Where the maker's notice is drawn it must stand to the right of the promises. It may
            // be missing only at 720, so 900 and 1180 have to show it.
            if (const auto maker = label_box(app.drawn_glyphs(), kMakerNotice, 520.0f)) {
                EXPECT_GT(maker->Min.x, promises->Max.x) << width;
                EXPECT_LE(maker->Max.x, width - kBarMargin + 1.0f);
            } else {
                EXPECT_EQ(width, 720.0f) << "the maker's notice fits at " << width;
            }
        }
    }
}

}  // namespace
}  // namespace zemlitra
