/*
 * Checks the string key that identifies a sheet's settings, and how the Print tab reacts to edits.
 * An edit marks the sheet dirty and notes the time; once 0.25 s pass without another, a frame
 * compares the key of the current settings with that of the shown preview and keeps, renders or
 * drops the preview. Several tests put a finished code or sheet preview straight into the App, so
 * they start from a known state without waiting for one to be rendered.
 */
#include <gtest/gtest.h>

#include "app/tabs.hpp"
#include "desktop/app_fixture.hpp"
#include "zemlitra/library.hpp"

namespace zemlitra {
namespace {

using Lines = std::vector<std::string>;

// Keys are compared as plain strings, so field order, spacing and escaping all matter. Quotes and
// backslashes are escaped, while UTF-8 bytes such as the "é" pass through unchanged.
TEST(SheetSettingsKey, IsCompactJsonOfEverySettingInOrder) {
    Sheet sheet;
    sheet.template_ = SheetTemplate::TableTent;
    sheet.paper = Paper::Letter;
    sheet.headline = "Say \"hi\" \\ caf\xC3\xA9";
    sheet.details = {"a", " b "};
    sheet.accent = {217, 130, 26};
    sheet.guides = false;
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
        // rfind with position 0 can only match at the start, so a result of 0 means "starts with".
        // The prefix also fixes A4 as the paper of a fresh Sheet.
        EXPECT_EQ(sheet_settings_key(other).rfind(
                      std::string("{\"template\":\"") + name + "\",\"paper\":\"A4\"", 0),
                  0u);
    }
}

class PrintTab : public testing::AppTest {
  protected:
    // A second frame: the panel takes its final width, with its scroll bar,
    // only in the one after it first shows.
    PrintTab() {
        app().tab = Tab::Print;
        headless_.frame_at(now_ = 1.9);
        headless_.frame_at(now_ = 2.0);
    }

    // Gives the design a preview as the Make tab would.
    void show_rendered_design() {
        app().design.payload = Link{"https://example.com/menu"};
        std::string key;
        // The preview is stored with the key of the very design it was made from, so the next
        // frame takes it as current and does not render it again.
        serialize_design_compact(app().design, key);
        RenderedCode code = render_design(app().design, 640).value();
        // The texture has to be made first, because the next line moves code away together with
        // its image.
        Texture texture(headless_.textures, code.image);
        app().preview.emplace(PreviewCode{std::move(code), std::move(texture)});
        app().preview_key = key;
    }

    // A sheet preview for the current settings, as the last refresh left it.
    void show_sheet_preview() {
        // The picture is blank; only its presence and its key matter to the tests. Call this after
        // show_rendered_design(), since the key includes preview_key and would otherwise lack the
        // code's part.
        app().sheet_texture.emplace(headless_.textures, make_rgba(850, 1100));
        app().sheet_preview_key = sheet_settings_key(app().sheet) + app().preview_key.value_or("");
    }

    // Types at the end of the field under the label, the side panel scrolled
    // to its end (clicks of their own, no double-click).
    void type_into(TextKey label, std::string_view typed) {
        // Scrolling moves the labels, so a frame is drawn before their position is read. now_ ends
        // at the moment of typing, which tests compare with sheet_changed_at. A failed ASSERT
        // leaves only this helper, and the calling test runs on.
        headless_.scroll(ImVec2(200.0f, 400.0f), -20.0f, now_ += 0.1);
        headless_.frame_at(now_ += 0.1);
        const std::optional<ImVec2> at = headless_.text_position(text(label));
        ASSERT_TRUE(at) << text(label);
        headless_.click(ImVec2(at->x + 280.0f, at->y + 36.0f), now_ += 0.5);
        headless_.type(typed, now_ += 0.1);
    }
};

TEST_F(PrintTab, FooterEditsMarkTheSheetChangedButNotTheWording) {
    // Both starting values are tried, so the footer can neither set the flag nor clear it.
    for (const bool edited : {false, true}) {
        app().wording_edited = edited;
        const std::string before = app().sheet.footer;
        type_into(TextKey::Footer, "Cafe");
        EXPECT_EQ(app().sheet.footer.size(), before.size() + 4);
        EXPECT_EQ(app().wording_edited, edited);
        EXPECT_TRUE(app().sheet_dirty);
        EXPECT_DOUBLE_EQ(app().sheet_changed_at, now_);
    }
}

TEST_F(PrintTab, HeadlineAndDetailsEditsAreTheUsersOwnWording) {
    const std::string headline = app().sheet.headline;
    type_into(TextKey::Headline, " for the menu");
    EXPECT_EQ(app().sheet.headline, headline + " for the menu");
    EXPECT_TRUE(app().wording_edited);

    // Cleared again so that the details edit has to set it by itself.
    app().wording_edited = false;
    type_into(TextKey::Details, "Free Wi-Fi\n\n   \n  Open 8-10 ");
    // The field keeps exactly what was typed, blank lines included, while sheet.details gets only
    // the lines to print. Rebuilding the text from those lines would remove a new line as soon as
    // it was begun.
    EXPECT_EQ(app().sheet_details_text, "Free Wi-Fi\n\n   \n  Open 8-10 ");
    EXPECT_EQ(app().sheet.details, (Lines{"Free Wi-Fi", "  Open 8-10 "}));
    EXPECT_TRUE(app().wording_edited);
    EXPECT_DOUBLE_EQ(app().sheet_changed_at, now_);
}

TEST_F(PrintTab, EditsAskForARepaintAfter260Milliseconds) {
    // Clicks the paper not in use, since the starting paper is not fixed here and choosing the
    // current one would change nothing.
    const bool letter = app().sheet.paper == Paper::Letter;
    ASSERT_TRUE(headless_.click_text(letter ? "A4" : "US Letter", now_ += 0.05));
    EXPECT_EQ(app().sheet.paper, letter ? Paper::A4 : Paper::Letter);
    // The click acts on release, 0.05 s after the press at now_. The next frame, at now_ + 0.1, is
    // thus 0.05 s after the change and still inside the wait.
    EXPECT_DOUBLE_EQ(app().sheet_changed_at, now_ + 0.05);
    EXPECT_EQ(headless_.frame_at(now_ += 0.1).repaint_after, 0.26);
}

TEST_F(PrintTab, ADesignThatDoesNotRenderShowsTheNoticeAndTheMakeLinkButNoSaveButtons) {
    // preview holds either a rendered code or an error; here the error takes the code's place.
    app().preview = CoreError::payload(PayloadError::Empty);
    headless_.frame_at(now_ += 0.05);
    EXPECT_TRUE(drawn(text(TextKey::FillInDetails)));
    EXPECT_FALSE(drawn(text(TextKey::SavePdf)));
    EXPECT_FALSE(drawn(text(TextKey::SavePng)));
    // The tab bar's "Make" comes first; the link is the last.
    const std::size_t links = times_drawn(text(TextKey::TabMake));
    ASSERT_GE(links, 2u);
    // The index counts from 0, so links - 1 is the last one drawn.
    ASSERT_TRUE(headless_.click_text(text(TextKey::TabMake), now_ + 0.05, links - 1));
    EXPECT_EQ(app().tab, Tab::Make);
}

TEST_F(PrintTab, ARenderedCodeShowsASpinnerUntilTheSheetIsReadyThenTheSaveButtons) {
    show_rendered_design();
    // There is a code but no sheet preview, and 0.05 s is too short for one to be rendered, so
    // neither the notice nor a save button may appear.
    headless_.frame_at(now_ += 0.05);
    EXPECT_FALSE(drawn(text(TextKey::FillInDetails)));
    EXPECT_FALSE(drawn(text(TextKey::SavePdf)));
    show_sheet_preview();
    headless_.frame_at(now_ += 0.05);
    EXPECT_TRUE(drawn(text(TextKey::SavePdf)));
    EXPECT_TRUE(drawn(text(TextKey::SavePng)));
}

TEST_F(PrintTab, PaperSwitchedAndSwitchedBackWithinTheQuietTimeRendersNothingNew) {
    // Set before the two previews are stored, so that the stored key is an A4 key the sheet can
    // return to.
    app().sheet.paper = Paper::A4;
    show_rendered_design();
    show_sheet_preview();
    // Both the texture's id and the upload count are kept: the id shows that the same texture
    // stays in place, the count that no other was made meanwhile.
    const ImTextureID shown = app().sheet_texture->id();
    const std::size_t uploads = headless_.textures.upload_widths.size();
    const std::string key = *app().sheet_preview_key;
    headless_.frame_at(now_ += 0.05);
    const bool letter = app().sheet.paper == Paper::Letter;
    ASSERT_TRUE(headless_.click_text(letter ? "A4" : "US Letter", now_ += 0.05));
    EXPECT_EQ(app().sheet.paper, letter ? Paper::A4 : Paper::Letter);
    // The second click comes 0.1 s after the first, before the 0.25 s wait ends, so no Letter
    // sheet is rendered in between.
    ASSERT_TRUE(headless_.click_text("A4", now_ += 0.1));
    now_ += 0.05;
    EXPECT_EQ(app().sheet.paper, Paper::A4);
    EXPECT_TRUE(app().sheet_dirty);
    // Six frames cover 0.6 s, well past the wait. The refresh then finds the key equal to the
    // stored one and only clears the dirty mark.
    for (int i = 0; i < 6; ++i) {
        headless_.frame_at(now_ += 0.1);
    }
    EXPECT_FALSE(app().sheet_dirty);
    ASSERT_TRUE(app().sheet_texture);
    EXPECT_EQ(app().sheet_texture->id(), shown);
    EXPECT_EQ(headless_.textures.upload_widths.size(), uploads);
    EXPECT_EQ(app().sheet_preview_key, key);
}

TEST_F(PrintTab, TheSheetPreviewGoesOnceTheDesignNoLongerRenders) {
    show_rendered_design();
    show_sheet_preview();
    // Another tab is open, so the preview must be looked after even while the Print tab is not
    // drawn.
    app().tab = Tab::MyCodes;
    app().design.payload = Link{""};
    headless_.frame_at(now_ += 0.05);
    EXPECT_FALSE(has_rendered_code(app()));
    EXPECT_TRUE(app().sheet_dirty);
    // now_ itself stays put, so 0.24 and 0.25 are both counted from the frame that noticed the
    // change: the old sheet is still there at the first and gone at the second.
    const Frame waiting = headless_.frame_at(now_ + 0.24);
    EXPECT_EQ(waiting.repaint_after, 0.26);
    EXPECT_TRUE(app().sheet_texture);
    headless_.frame_at(now_ + 0.25);
    EXPECT_FALSE(app().sheet_texture);
    // Texture and key go together; a key left behind would claim a preview that no longer exists.
    EXPECT_FALSE(app().sheet_preview_key);
    EXPECT_FALSE(app().sheet_dirty);
}

}  // namespace
}  // namespace zemlitra
