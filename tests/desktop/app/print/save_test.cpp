/*
 * Runs the app headlessly with a rendered design on the Print tab, then saves, copies and opens
 * files the way a user would, by keys and clicks. Time is the fixture's now_, moved forward by
 * hand before each frame or input, so delays are exact and nothing sleeps. The platform records
 * dialog requests and answers them with save_answer, and the count of texture uploads tells
 * whether a preview was rendered again.
 */
#include <gtest/gtest.h>

#include "app/make/export.hpp"
#include "app/tabs.hpp"
#include "desktop/app_fixture.hpp"
#include "support/files.hpp"
#include "zemlitra/picture.hpp"

namespace zemlitra {
namespace {

// A design that renders, its preview made and its sheet preview rendered,
// on the Print tab.
class PrintSave : public testing::AppTest {
  protected:
    // The payload is set before the first frame so that frame already sees it. The 0.3 s step
    // outlasts the 0.25 s wait for a sheet preview that the headline test measures.
    PrintSave() {
        app().design.payload = Link{"https://example.com/menu"};
        headless_.frame_at(now_ = 2.0);
        headless_.frame_at(now_ += 0.3);
        app().tab = Tab::Print;
        // The panel takes its final width in the second frame it shows.
        headless_.frame_at(now_ += 0.05);
        headless_.frame_at(now_ += 0.05);
    }

    // Ctrl is held for every press, so shift makes it Ctrl+Shift. The clock moves 0.1 s before the
    // press and 0.05 s after it, so a later frame never shares the press's time.
    void press(const std::vector<Key>& keys, bool shift = false) {
        headless_.press_keys(keys, true, shift, now_ += 0.1);
        now_ += 0.05;
    }
    // Takes the number of uploads so far; tests compare two readings, since the total also holds
    // uploads from the constructor's frames.
    std::size_t uploads() const { return headless_.textures.upload_widths.size(); }
};

TEST_F(PrintSave, TypingIntoTheHeadlineRendersThePreviewOnceAQuarterSecondAfterTheLastKey) {
    ASSERT_TRUE(has_rendered_code(app()));
    ASSERT_TRUE(app().sheet_texture);
    const std::size_t before = uploads();
    const std::optional<ImVec2> at = headless_.text_position(text(TextKey::Headline));
    ASSERT_TRUE(at);
    // The position found is the label's. The offset goes down into the field and right past its
    // text, so typing continues at the end.
    headless_.click(ImVec2(at->x + 280.0f, at->y + 36.0f), now_ += 0.5);
    headless_.type("Me", now_ += 0.1);
    // This comes 0.2 s after "Me", inside the 0.25 s wait, and must restart it. Counted from "Me",
    // the frame at last_key + 0.1 would be 0.3 s on and would already upload.
    headless_.type("nu", now_ += 0.2);
    const double last_key = now_;
    for (const double after : {0.1, 0.2, 0.24}) {
        const Frame frame = headless_.frame_at(last_key + after);
        // The frame asks to be woken after 0.26 s, just past the 0.25 s wait; without that request
        // an idle window would not draw the frame that renders the preview.
        EXPECT_EQ(frame.repaint_after, 0.26) << after;
        EXPECT_EQ(uploads(), before) << after;
    }
    headless_.frame_at(last_key + 0.25);
    EXPECT_EQ(uploads(), before + 1);
    EXPECT_TRUE(app().sheet.headline.ends_with("Menu")) << app().sheet.headline;
    // The key joins the sheet settings with the code's own key, so a change to either makes the
    // preview stale.
    EXPECT_EQ(app().sheet_preview_key,
              sheet_settings_key(app().sheet) + app().preview_key.value_or(""));
    headless_.frame_at(last_key + 0.6);
    headless_.frame_at(last_key + 1.0);
    EXPECT_EQ(uploads(), before + 1);
}

TEST_F(PrintSave, CtrlSOnThePrintTabWritesAPdfSheet) {
    app().sheet.paper = Paper::Letter;
    platform().save_answer = dir() / "counter sign";
    // The answer has no extension, yet the file is read back as "counter sign.pdf": saving adds
    // it.
    press({Key::S});
    ASSERT_EQ(platform().save_requests.size(), 1u);
    EXPECT_EQ(platform().save_requests[0].default_name, export_file_stem(app()) + "-sign.pdf");
    EXPECT_EQ(platform().save_requests[0].filter, (FileFilter{"PDF", {"pdf"}}));
    const std::string pdf = testing::read_file(dir() / "counter sign.pdf");
    EXPECT_TRUE(pdf.starts_with("%PDF-1.4"));
    // Letter is 8.5 x 11 inches; at 72 points an inch that is 612 x 792.
    EXPECT_NE(pdf.find("/MediaBox [0 0 612.00 792.00]"), std::string::npos);

    // An empty link gives no code, so the second Ctrl+S must not ask for a file and the count
    // stays at 1.
    app().design.payload = Link{""};
    headless_.frame_at(now_ += 0.05);
    press({Key::S});
    EXPECT_EQ(platform().save_requests.size(), 1u);
}

TEST_F(PrintSave, SavePngIsTheWholePageAt300Dpi) {
    // Letter is 8.5 * 300 = 2550 by 11 * 300 = 3300 pixels. A4 is 210 / 25.4 * 300 = 2480.3 by 297
    // / 25.4 * 300 = 3507.9, rounded to whole pixels.
    const std::pair<Paper, std::pair<std::uint32_t, std::uint32_t>> cases[] = {
        {Paper::Letter, {2550, 3300}},
        {Paper::A4, {2480, 3508}},
    };
    for (const auto& [paper, size] : cases) {
        app().sheet.paper = paper;
        app().sheet.template_ = SheetTemplate::Stickers;
        // Setting the fields directly bypasses the panel, so the change is marked by hand. The
        // frame 0.5 s later is past the wait and renders the new sheet before the click.
        app().sheet_dirty = true;
        app().sheet_changed_at = now_;
        const auto path = dir() / (paper == Paper::A4 ? "a4.png" : "letter.png");
        platform().save_answer = path;
        headless_.frame_at(now_ += 0.5);
        ASSERT_TRUE(headless_.click_text(text(TextKey::SavePng), now_ += 0.1));
        now_ += 0.05;
        EXPECT_EQ(platform().save_requests.back().default_name,
                  export_file_stem(app()) + "-stickers.png");
        const auto page = decode_image_bytes(testing::read_bytes(path));
        ASSERT_TRUE(page) << path;
        EXPECT_EQ(page->width, size.first);
        EXPECT_EQ(page->height, size.second);
    }
}

TEST_F(PrintSave, CodeShortcutsActWithARenderedCode) {
    // The same Ctrl+S depends on the tab: here it saves the code alone as a PNG, not the sheet as
    // a PDF.
    app().tab = Tab::Make;
    platform().save_answer = dir() / "code.png";
    press({Key::S});
    ASSERT_EQ(platform().save_requests.size(), 1u);
    EXPECT_EQ(platform().save_requests[0].filter, (FileFilter{"PNG", {"png"}}));
    EXPECT_TRUE(std::filesystem::exists(dir() / "code.png"));
    press({Key::C}, true);
    ASSERT_TRUE(platform().clipboard);
    EXPECT_EQ(platform().clipboard->width, 800u);
    press({Key::D});
    EXPECT_EQ(app().codes.size(), 1u);
}

TEST_F(PrintSave, CtrlOOnTheOtherTabsOpensTheLogoDialog) {
    for (const Tab tab : {Tab::Make, Tab::Print, Tab::MyCodes}) {
        app().tab = tab;
        // Requests pile up over the loop, so they are cleared to count one per tab.
        platform().open_requests.clear();
        press({Key::O});
        ASSERT_EQ(platform().open_requests.size(), 1u) << static_cast<int>(tab);
        EXPECT_EQ(platform().open_requests[0], (FileFilter{"Image", {"png", "jpg", "jpeg"}}));
    }
}

}  // namespace
}  // namespace zemlitra
