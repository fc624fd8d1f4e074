/*
 * Checks the Print tab from its text helpers up to whole frames of a headless app. An edit marks
 * the sheet as changed and notes the time; once a quiet time has passed, a later frame compares
 * keys and either keeps the sheet's preview, renders it again or drops it. The key joins the
 * sheet's settings with the key of the design's preview, so the tests can plant both previews
 * directly and watch what a frame does with them. Time comes only from the numbers passed to the
 * frames.
 */
#include <gtest/gtest.h>

#include "app/tabs.hpp"
#include "desktop/app_fixture.hpp"
#include "zemlitra/library.hpp"

namespace zemlitra {
namespace {

using Lines = std::vector<std::string>;

TEST(SheetSettingsKey, IsCompactJsonOfEverySettingInOrder) {
    Sheet sheet;
    sheet.template_ = SheetTemplate::TableTent;
    sheet.paper = Paper::Letter;
    sheet.headline = "Say \"hi\" \\ caf\xC3\xA9";
    sheet.details = {"a", " b "};
    sheet.accent = {217, 130, 26};
    sheet.guides = false;
    // Quotes and backslashes are escaped while UTF-8 bytes stay as they are, and empty settings
    // such as the footer are still written.
    EXPECT_EQ(sheet_settings_key(sheet),
              "{\"template\":\"TableTent\",\"paper\":\"Letter\",\"headline\":\"Say \\\"hi\\\" "
              "\\\\ caf\xC3\xA9\",\"details\":[\"a\",\" b \"],\"footer\":\"\",\"accent\":[217,"
              "130,26],\"guides\":false}");
    const std::pair<SheetTemplate, const char*> names[] = {
        {SheetTemplate::Sign, "Sign"},         {SheetTemplate::Flyer, "Flyer"},
        {SheetTemplate::MiniSign, "MiniSign"}, {SheetTemplate::Cards, "Cards"},
        {SheetTemplate::Stickers, "Stickers"},
    };
    for (const auto& [template_, name] : names) {
        Sheet other;
        other.template_ = template_;
        // Searching backwards from position 0 can only match at the start, so this is a test of
        // the prefix; A4 is the default paper.
        EXPECT_EQ(sheet_settings_key(other).rfind(
                      std::string("{\"template\":\"") + name + "\",\"paper\":\"A4\"", 0),
                  0u);
    }
}

TEST(SheetDetailLines, LeavesOutBlankLinesAndKeepsTheOthersAsTyped) {
    // A carriage return is dropped only right before a line feed: "a\rb" stays one line and the
    // last "c\r" keeps its own. The three bytes in the fourth case are an ideographic space, which
    // counts as blank.
    const std::pair<const char*, Lines> cases[] = {
        {"", {}},
        {"Open daily\nFree Wi-Fi", {"Open daily", "Free Wi-Fi"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"\n\n   \n\t\n\xE3\x80\x80\n", {}},
        {"  spaced word  \n", {"  spaced word  "}},
        {"a\rb\nc\r", {"a\rb", "c\r"}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(sheet_detail_lines(text), lines) << text;
    }
}

class PrintTab : public testing::HeadlessAppTest {
  protected:
    // The base class has to build the app first; the extra frame draws the Print tab, so its texts
    // can be found.
    void SetUp() override {
        HeadlessAppTest::SetUp();
        app().tab = Tab::Print;
        headless_.frame_at(now_);
    }

    // Gives the design a preview as the Make tab would.
    void show_rendered_design() {
        app().design.payload = Link{"https://example.com/menu"};
        std::string key;
        serialize_design_compact(app().design, key);
        RenderedCode code = render_design(app().design, 640).value();
        // Made before the code is moved into the preview, since the move would take the image
        // away.
        Texture texture(headless_.textures, code.image);
        app().preview.emplace(PreviewCode{std::move(code), std::move(texture)});
        // Stored with the preview so that it counts as belonging to the current design.
        app().preview_key = key;
    }

    // A sheet preview for the current settings, as the last refresh left it.
    void show_sheet_preview() {
        app().sheet_texture.emplace(headless_.textures, make_rgba(850, 1100));
        // Built from both parts, so a change of either the settings or the design makes the
        // sheet's preview out of date.
        app().sheet_preview_key = sheet_settings_key(app().sheet) + app().preview_key.value_or("");
    }

    // Types into the field under the label (clicks of their own, no double-click).
    void type_into(TextKey label, std::string_view typed) {
        const std::optional<ImVec2> at = headless_.text_centre(text(label));
        ASSERT_TRUE(at) << text(label);
        // The field lies 30 points below its label's centre. Half a second's pause keeps two calls
        // from making a double-click, which would select a word and let the typing replace it.
        now_ = headless_.click(now_ + 0.5, ImVec2(at->x, at->y + 30.0f));
        now_ = headless_.type(now_, typed);
    }

    // Steps only move this forward; after typing it is the time of the last typed frame.
    double now_ = 2.0;
};

TEST_F(PrintTab, FooterEditsMarkTheSheetChangedButNotTheWording) {
    // Run with the flag both off and on, so that neither setting nor clearing it would go
    // unnoticed.
    for (const bool edited : {false, true}) {
        app().wording_edited = edited;
        const std::string before = app().sheet.footer;
        type_into(TextKey::Footer, "Cafe");
        // The second round adds to the first one's text, so only the growth by four letters is
        // compared.
        EXPECT_EQ(app().sheet.footer.size(), before.size() + 4);
        EXPECT_EQ(app().wording_edited, edited);
        EXPECT_TRUE(app().sheet_dirty);
        EXPECT_DOUBLE_EQ(app().sheet_changed_at, now_);
    }
}

TEST_F(PrintTab, HeadlineAndDetailsEditsAreTheUsersOwnWording) {
    type_into(TextKey::Headline, "Scan for the menu");
    EXPECT_EQ(app().sheet.headline, "Scan for the menu");
    EXPECT_TRUE(app().wording_edited);

    // Cleared so that the details have to set it again by themselves.
    app().wording_edited = false;
    type_into(TextKey::Details, "Free Wi-Fi\n\n   \n  Open 8-10 ");
    EXPECT_EQ(app().sheet_details_text, "Free Wi-Fi\n\n   \n  Open 8-10 ");
    // The field keeps the text as typed, while the sheet gets only the two lines with content,
    // spaces included.
    EXPECT_EQ(app().sheet.details, (Lines{"Free Wi-Fi", "  Open 8-10 "}));
    EXPECT_TRUE(app().wording_edited);
    EXPECT_DOUBLE_EQ(app().sheet_changed_at, now_);
}

TEST_F(PrintTab, EditsAskForARepaintAfter260Milliseconds) {
    const std::optional<ImVec2> at = headless_.text_centre("A4");
    ASSERT_TRUE(at);
    // A click takes three frames: the pointer arrives, presses and lets go. The answer of the last
    // one is checked.
    headless_.frame_at(now_ += 0.05, testing::pointer_at(*at));
    headless_.frame_at(now_ += 0.01, testing::pointer_at(*at, true));
    const Frame released = headless_.frame_at(now_ += 0.01, testing::pointer_at(*at));
    EXPECT_EQ(app().sheet.paper, Paper::A4);
    EXPECT_EQ(released.repaint_after, 0.26);
}

TEST_F(PrintTab, ADesignThatDoesNotRenderShowsTheNoticeAndTheMakeLinkButNoSaveButtons) {
    app().preview = CoreError::payload(PayloadError::Empty);
    headless_.frame_at(now_ += 0.05);
    EXPECT_TRUE(headless_.shows(text(TextKey::FillInDetails)));
    EXPECT_FALSE(headless_.shows(text(TextKey::SavePdf)));
    EXPECT_FALSE(headless_.shows(text(TextKey::SavePng)));
    // The tab bar's "Make" comes first; the link is the last.
    const std::size_t links = headless_.occurrences(text(TextKey::TabMake));
    // With only one "Make" drawn, the click below would hit the tab bar and pass without testing
    // the link.
    ASSERT_GE(links, 2u);
    headless_.click_text(now_ + 0.05, text(TextKey::TabMake), links - 1);
    EXPECT_EQ(app().tab, Tab::Make);
}

TEST_F(PrintTab, ARenderedCodeShowsASpinnerUntilTheSheetIsReadyThenTheSaveButtons) {
    show_rendered_design();
    headless_.frame_at(now_ += 0.05);
    EXPECT_FALSE(headless_.shows(text(TextKey::FillInDetails)));
    // Neither the notice nor the buttons are drawn yet: the design renders, but its sheet has no
    // preview.
    EXPECT_FALSE(headless_.shows(text(TextKey::SavePdf)));
    show_sheet_preview();
    headless_.frame_at(now_ += 0.05);
    EXPECT_TRUE(headless_.shows(text(TextKey::SavePdf)));
    EXPECT_TRUE(headless_.shows(text(TextKey::SavePng)));
}

TEST_F(PrintTab, PaperSwitchedAndSwitchedBackWithinTheQuietTimeRendersNothingNew) {
    app().sheet.paper = Paper::A4;
    show_rendered_design();
    show_sheet_preview();
    // The texture's id and the number of uploads are both kept, as a new texture might get the old
    // one's id.
    const ImTextureID shown = app().sheet_texture->id();
    const int uploads = headless_.textures.uploads;
    const std::string key = *app().sheet_preview_key;
    headless_.frame_at(now_ += 0.05);
    now_ = headless_.click_text(now_, "US Letter");
    EXPECT_EQ(app().sheet.paper, Paper::Letter);
    now_ = headless_.click_text(now_ + 0.05, "A4");
    EXPECT_EQ(app().sheet.paper, Paper::A4);
    EXPECT_TRUE(app().sheet_dirty);
    // Six frames make 0.6 seconds, well past the quiet time, so the refresh has had its turn.
    for (int i = 0; i < 6; ++i) {
        headless_.frame_at(now_ += 0.1);
    }
    // The change is settled without rendering because the key is the same again.
    EXPECT_FALSE(app().sheet_dirty);
    ASSERT_TRUE(app().sheet_texture);
    EXPECT_EQ(app().sheet_texture->id(), shown);
    EXPECT_EQ(headless_.textures.uploads, uploads);
    EXPECT_EQ(app().sheet_preview_key, key);
}

TEST_F(PrintTab, TheSheetPreviewGoesOnceTheDesignNoLongerRenders) {
    show_sheet_preview();
    app().preview = CoreError::payload(PayloadError::BadUrl);
    app().preview_key = "{\"changed\":true}";
    app().sheet_dirty = true;
    app().sheet_changed_at = now_;
    // Another tab is shown to prove that the refresh does not depend on the Print tab being drawn.
    app().tab = Tab::MyCodes;
    // At 0.24 seconds the quiet time of 0.25 is not over, so the old preview stays and the frame
    // asks for another one a little after its end.
    const Frame waiting = headless_.frame_at(now_ + 0.24);
    EXPECT_EQ(waiting.repaint_after, 0.26);
    EXPECT_TRUE(app().sheet_texture);
    // The clock is still at 2.0 here, so the difference is exactly 0.25 and the limit itself
    // already counts as over.
    headless_.frame_at(now_ + 0.25);
    EXPECT_FALSE(app().sheet_texture);
    EXPECT_FALSE(app().sheet_preview_key);
    EXPECT_FALSE(app().sheet_dirty);
}

}  // namespace
}  // namespace zemlitra
