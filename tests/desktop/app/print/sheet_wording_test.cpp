/*
 * Checks the wording suggested for a printed sheet: apply_quick_wording reads the design's payload
 * and the app's language, then replaces the headline and detail lines but not the footer.
 * sheet_detail_lines turns typed text into such lines, and the chips offer other headlines. Only
 * the chip test draws anything; the others call the functions directly and read the App's sheet.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include "app/shell/texts.hpp"
#include "app/tabs.hpp"
#include "desktop/headless_app.hpp"
#include "desktop/scoped_env.hpp"
#include "support/temp_dir.hpp"

namespace zemlitra {
namespace {

using Lines = std::vector<std::string>;

class SheetWording : public ::testing::Test {
  protected:
    App& app() { return headless_.app(); }

    // Members are built in this order, so LANG is set and the directory exists before the app
    // starts, and both outlive it on the way down. The English texts expected below rely on that
    // order.
    testing::ScopedEnv lang_{{"LANG", "en_US.UTF-8"}};
    testing::TempDir temp_;
    testing::HeadlessApp headless_{temp_.path()};
};

TEST_F(SheetWording, EveryKindGetsItsHeadlineAndDetails) {
    // Links lose their scheme. The Wi-Fi password appears only if the network is protected and the
    // password is not empty. Event fields are trimmed and blank ones dropped, with date and time
    // joined by a space: "2026-12-20" and " 7:30 pm " give "2026-12-20 7:30 pm". A line feed
    // inside a name starts a new detail line, and a payment shows neither the "$" nor the amount.
    const struct {
        const char* name;
        Payload payload;
        const char* headline;
        Lines details;
    } cases[] = {
        {"link", Link{"https://shop.example/menu"}, "Scan me", {"shop.example/menu"}},
        {"review",
         Review{"https://g.page/r/abc/review"},
         "Loved your visit? Leave us a review!",
         {"g.page/r/abc/review"}},
        {"open Wi-Fi",
         Wifi{"Cafe Guest", "coffee1234", WifiSecurity::Open, false},
         "Free Wi-Fi! Scan to join",
         {"Network: Cafe Guest"}},
        {"protected Wi-Fi",
         Wifi{"Cafe Guest", "coffee1234", WifiSecurity::Wpa, false},
         "Free Wi-Fi! Scan to join",
         {"Network: Cafe Guest", "Password: coffee1234"}},
        {"Wi-Fi without password",
         Wifi{"Cafe Guest", "", WifiSecurity::Wep, false},
         "Free Wi-Fi! Scan to join",
         {"Network: Cafe Guest"}},
        {"Wi-Fi name over two lines",
         Wifi{"Cafe\nGuest", "", WifiSecurity::Open, false},
         "Free Wi-Fi! Scan to join",
         {"Network: Cafe", "Guest"}},
        {"contact",
         Contact{"Ann Lee", "Bakery", "Owner", "+1 205 555 0100"},
         "Save our contact",
         {"Ann Lee", "Bakery"}},
        {"contact without name or business",
         Contact{"", "", "Owner", "+1 205 555 0100", "ann@shop.example"},
         "Save our contact",
         {}},
        {"email", Email{"hi@shop.example", "Hello", "Body"}, "Email us", {"hi@shop.example"}},
        {"phone", Phone{"+1 205 555 0100"}, "Call us", {"+1 205 555 0100"}},
        {"text message", Sms{"+1 205 555 0100", "Hi"}, "Text us", {"+1 205 555 0100"}},
        {"plain text", Text{"Fresh bread every morning"}, "Scan me", {}},
        {"event",
         Event{" Grand opening ", " Main St ", "2026-12-20", " 7:30 pm "},
         "Add it to your calendar",
         {"Grand opening", "2026-12-20 7:30 pm", "Main St"}},
        {"event with only a start date",
         Event{"Grand opening", "Main St", "2026-12-20 "},
         "Add it to your calendar",
         {"Grand opening", "2026-12-20", "Main St"}},
        {"event with blank title and place",
         Event{" ", " ", "2026-12-20"},
         "Add it to your calendar",
         {"2026-12-20"}},
        {"location",
         Location{" 1 Main St, Mobile, AL ", "30.6954", "-88.0399"},
         "Find us on the map",
         {"1 Main St, Mobile, AL"}},
        {"location by coordinates", Location{"", "30.6954", "-88.0399"}, "Find us on the map", {}},
        {"payment",
         Payment{PaymentApp::CashApp, "$BakeShop", "12.50"},
         "Scan to pay",
         {"Cash App BakeShop"}},
    };
    // One app serves all cases, so each call must replace what the last one left: the contact
    // without name or business has to end with no details, not with "Ann Lee" from the case
    // before.
    for (const auto& c : cases) {
        app().design.payload = c.payload;
        app().sheet.footer = "kept";
        apply_quick_wording(app());
        EXPECT_EQ(app().sheet.headline, c.headline) << c.name;
        EXPECT_EQ(app().sheet.details, c.details) << c.name;
        EXPECT_EQ(app().sheet.footer, "kept") << c.name;
    }
    // sheet_details_text is the same wording as one text for the input field, its lines joined by
    // line feeds. The empty place adds neither a line nor a trailing line feed.
    app().design.payload = Event{"Grand opening", "", "2026-12-20"};
    apply_quick_wording(app());
    EXPECT_EQ(app().sheet_details_text, "Grand opening\n2026-12-20");
}

TEST_F(SheetWording, TheWordsFollowTheLanguage) {
    app().design.payload = Wifi{"Cafe", "coffee1234", WifiSecurity::Wpa, false};
    // The language is changed after the app has started, so the wording must look it up at each
    // call.
    app().lang = Lang::De;
    apply_quick_wording(app());
    EXPECT_EQ(app().sheet.headline, tr(Lang::De, TextKey::FreeWifi));
    EXPECT_EQ(app().sheet.details[1],
              std::string(tr(Lang::De, TextKey::Password)) + ": coffee1234");
}

TEST(SheetDetailLines, SplitAtLineFeedsWithoutBlankLines) {
    // A carriage return at the end of a line goes with the line break, even on the last line,
    // which has no line feed: "c \r" gives "c ". The space before it stays.
    EXPECT_EQ(sheet_detail_lines("a\r\nb\n\n  \nc \r"), (Lines{"a", "b", "c "}));
    EXPECT_EQ(sheet_detail_lines(""), Lines{});
    // A carriage return in the middle of a line is no break and is kept.
    EXPECT_EQ(sheet_detail_lines("one\rtwo"), Lines{"one\rtwo"});
    // The three bytes are U+3000, the ideographic space, in UTF-8, so a line of wide spaces counts
    // as blank too. Lines with words keep their outer spaces.
    EXPECT_EQ(sheet_detail_lines("\t\n\xE3\x80\x80\n  spaced word  \n"), Lines{"  spaced word  "});
}

TEST_F(SheetWording, AChipSetsTheHeadlineInTheLanguageAndMarksTheWordingEdited) {
    // The app draws once before the test runs ImGui frames of its own in the same context.
    headless_.frame_at(0.0);
    std::string headline = "before";
    bool edited = false;
    bool changed = false;
    ImVec2 first_chip;
    // Draws one whole ImGui frame holding nothing but the chips. The window is pinned to a fixed
    // place and size, so a position read in one frame still fits the next.
    const auto chips_frame = [&] {
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(400, 300));
        ImGui::Begin("##chips", nullptr, ImGuiWindowFlags_NoDecoration);
        // Before anything is laid out, the cursor is at the top left corner of the first chip; 10
        // pixels in from there hits it.
        first_chip = ImGui::GetCursorScreenPos();
        quick_wording_chips_ui(Lang::De, headline, edited, changed);
        ImGui::End();
        ImGui::Render();
    };
    // ImGui finds the hovered window from the frame before, so the window must have been drawn
    // once before the press. This frame also shows that drawing alone changes nothing.
    chips_frame();
    EXPECT_FALSE(changed);
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = ImVec2(first_chip.x + 10.0f, first_chip.y + 10.0f);
    // An ImGui button acts on release by default, so press and release need a frame each, with the
    // mouse kept over the chip.
    io.MouseDown[0] = true;
    chips_frame();
    io.MouseDown[0] = false;
    chips_frame();
    // The headline is German although the app runs in English: the chips go by the language passed
    // to them.
    EXPECT_EQ(headline, tr(Lang::De, TextKey::ScanForMenu));
    EXPECT_TRUE(edited);
    EXPECT_TRUE(changed);
}

}  // namespace
}  // namespace zemlitra
