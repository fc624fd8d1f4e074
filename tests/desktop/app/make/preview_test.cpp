/*
 * Checks what becomes of a rendering's result: the size of the code, the height its texts take,
 * the scroll position, the print sheet and the export row. Most Preview tests write app().design,
 * run frames and then read app().preview, which is empty at first and afterwards holds a
 * PreviewCode or a CoreError. Some overwrite that result by hand, which works because an unchanged
 * design is not rendered again. The size formula and the masking of Wi-Fi passwords for the log
 * are plain functions and are tested without a window.
 */
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <cmath>

#include "app/make/make.hpp"
#include "app/shell/texts.hpp"
#include "desktop/app/make/fixture.hpp"
#include "desktop/log_capture.hpp"
#include "zemlitra/library.hpp"

namespace zemlitra {
namespace {

using testing::MakeTest;

// The rows follow one formula: the smallest of 560, width - 40 and height - 150 - extra, raised to
// 180 if it falls below. For 1000 x 450 with 144 of texts, the height leaves 156, so the side is
// 180. When one measure is NaN, the others decide.
TEST(PreviewSide, FollowsTheRoomAndStaysBetweenItsLimits) {
    const struct {
        float width, height, extra, side;
    } cases[] = {
        {1000.0f, 2000.0f, 0.0f, 560.0f},   // as large as it gets
        {560.0f, 2000.0f, 0.0f, 520.0f},    // width less 40
        {1000.0f, 700.0f, 0.0f, 550.0f},    // height less 150
        {1000.0f, 700.0f, 144.0f, 406.0f},  // 144 points shorter with the texts
        {1000.0f, 700.0f, 26.0f, 524.0f},   // one style warning
        {1000.0f, 450.0f, 144.0f, 180.0f},  // never below 180
        {100.0f, 100.0f, 0.0f, 180.0f},
        {NAN, 700.0f, 0.0f, 550.0f},  // a width that is not a number is left out
        {1000.0f, NAN, 0.0f, 560.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(preview_side_length(c.width, c.height, c.extra), c.side)
            << c.width << " x " << c.height << " + " << c.extra;
    }
}

class Preview : public MakeTest {
  protected:
    // ASSERT cannot be used in a function that returns a value, so a wrong state is reported here
    // and the call goes on to std::get, which throws if the preview holds an error. The reference
    // points into app().preview; fetch it again after a frame that renders anew.
    const PreviewCode& rendered() {
        EXPECT_TRUE(app().preview && std::holds_alternative<PreviewCode>(*app().preview));
        return std::get<PreviewCode>(*app().preview);
    }
};

TEST_F(Preview, AShorterPreviewIsShownFromItsTop) {
    // The low window, the link with its risky signs and the narrow margin together make the
    // panel's content taller than its view.
    headless_.set_display_size(ImVec2(720.0f, 520.0f));
    app().design.payload = Link{"http://paypal.com-login.example@192.168.1.20/invoice.apk"};
    app().design.style.quiet_zone = 1;
    next_frame();
    next_frame();
    // A negative wheel movement scrolls down; 40 steps take the panel well past its first 100
    // points.
    headless_.scroll(ImVec2(600.0f, 300.0f), -40.0f, later());
    next_frame();
    // The lookup goes by ImGui's window name, so this string has to follow if the panel's name
    // changes.
    ImGuiWindow* panel = ImGui::FindWindowByName("##make");
    ASSERT_TRUE(panel);
    ASSERT_GT(panel->Scroll.y, 100.0f) << "the risky code's texts need scrolling";

    // The frame that draws the shorter content still has the old scroll
    // position; it asks for the next frame at once, which keeps within it.
    app().design.payload = Link{};
    const Frame shorter = headless_.frame_at(later());
    EXPECT_EQ(shorter.repaint_after, 0.0);
    next_frame();
    const auto message = headless_.text_position(text(TextKey::FillInDetails));
    ASSERT_TRUE(message) << "the message of the empty form is in view";
    // With the old scroll position the short content would lie above the view. The position must
    // be back within its new limit and the message below the panel's upper edge.
    EXPECT_LE(panel->Scroll.y, panel->ScrollMax.y);
    EXPECT_GT(message->y, panel->InnerRect.Min.y);
}

TEST_F(Preview, TwoRiskySignsAndAStyleWarningReserve144Points) {
    app().design.payload = Link{"http://bit.ly/menu"};
    app().design.style.quiet_zone = 1;
    next_frame();
    ASSERT_EQ(rendered().code.warnings, std::vector<StyleWarning>{StyleWarning::SmallMargin});
    // The style warning takes 26, the two link signs 44 each, and 30 more come with link signs as
    // such: 26 + 88 + 30 = 144. This is the extra height used in the PreviewSide table.
    EXPECT_EQ(preview_text_height(app()), 26.0f + 2.0f * 44.0f + 30.0f);
    EXPECT_TRUE(drawn(tr(Lang::En, TextKey::SmallMargin)));
    EXPECT_TRUE(drawn(tr(Lang::En, TextKey::HeadsUp)));
    EXPECT_TRUE(drawn(url_warning_text(Lang::En, {UrlWarning::Kind::PlainHttp})));
    EXPECT_TRUE(drawn(url_warning_text(Lang::En, {UrlWarning::Kind::ShortLink})));
    const auto small_margin = headless_.text_position(tr(Lang::En, TextKey::SmallMargin));
    const auto heads_up = headless_.text_position(tr(Lang::En, TextKey::HeadsUp));
    ASSERT_TRUE(small_margin && heads_up);
    EXPECT_LT(small_margin->y, heads_up->y) << "style warnings come first";

    // The same characters as plain text: the payload's kind decides, not what the text looks like.
    // The margin of 1 still costs its 26 points.
    app().design.payload = Text{"http://bit.ly/menu"};
    next_frame();
    EXPECT_EQ(preview_text_height(app()), 26.0f) << "only links get link warnings";
    EXPECT_FALSE(drawn(tr(Lang::En, TextKey::HeadsUp)));

    app().design.payload = Link{};
    next_frame();
    next_frame();
    next_frame();
    EXPECT_EQ(preview_text_height(app()), 0.0f) << "a failed preview reserves nothing";
}

TEST_F(Preview, ANewPreviewRefillsTheWordingAndMarksThePrintSheet) {
    app().design.payload = Wifi{"Cafe Guest", "coffee1234", WifiSecurity::Wpa, false};
    app().sheet_dirty = false;
    // The time is kept because sheet_changed_at must be exactly that of the frame which rendered.
    const double now = later();
    const Frame frame = headless_.frame_at(now);
    EXPECT_EQ(rendered().code.scan_check.kind, VerifyOutcome::Kind::Match);
    EXPECT_EQ(app().sheet.headline, "Free Wi-Fi! Scan to join");
    EXPECT_TRUE(app().sheet_dirty);
    EXPECT_EQ(app().sheet_changed_at, now);
    EXPECT_EQ(frame.repaint_after, 0.26);
    EXPECT_TRUE(drawn("Scans perfectly"));
    std::string key;
    // The stored key is the compact text of the rendered design, which ties the preview to the
    // design it was made from.
    serialize_design_compact(app().design, key);
    EXPECT_EQ(app().preview_key, key);

    // The number of live textures would give away a frame that uploads the code's picture again
    // without need.
    const int textures = headless_.textures.live;
    app().sheet_dirty = false;
    app().wording_edited = true;
    app().sheet.headline = "Our own words";
    next_frame();
    EXPECT_FALSE(app().sheet_dirty) << "an unchanged design renders nothing";
    EXPECT_EQ(headless_.textures.live, textures);

    // A new network name means a new rendering, so the sheet is marked again. The headline would
    // be refilled as above, were it not for wording_edited.
    std::get<Wifi>(app().design.payload).ssid = "Patio";
    next_frame();
    EXPECT_TRUE(app().sheet_dirty);
    EXPECT_EQ(app().sheet.headline, "Our own words") << "edited wording is kept";
}

TEST_F(Preview, AFailedRenderingIsANewPreviewToo) {
    app().design.payload = Phone{"not a number"};
    app().sheet_dirty = false;
    next_frame();
    ASSERT_TRUE(app().preview);
    EXPECT_EQ(std::get<CoreError>(*app().preview), CoreError::payload(PayloadError::BadPhone));
    EXPECT_TRUE(app().sheet_dirty);
    // The wording follows from the payload's kind, so it is filled in even though no code could be
    // made.
    EXPECT_EQ(app().sheet.headline, "Call us");
    EXPECT_FALSE(drawn("Scans perfectly"));
}

TEST_F(Preview, TheExportRowWorksOnlyWhileTheCodeReadsBack) {
    app().design.payload = Link{"https://shop.example/menu"};
    // The save dialog has its answer from the start, so an empty save_requests further down means
    // that the dialog was not opened at all.
    platform().save_answer = dir() / "menu.png";
    next_frame();
    const auto set_check = [&](VerifyOutcome::Kind kind) {
        // The design stays the same, so the next frame keeps this planted outcome. The preview
        // must hold a PreviewCode at this point, or std::get throws.
        std::get<PreviewCode>(*app().preview).code.scan_check = VerifyOutcome{kind, "other"};
    };
    for (const auto kind : {VerifyOutcome::Kind::NotFound, VerifyOutcome::Kind::Mismatch}) {
        set_check(kind);
        next_frame();
        EXPECT_FALSE(preview_scans(app()));
        EXPECT_TRUE(drawn(tr(Lang::En, TextKey::MayNotScan)));
        for (const char* button : {"Save PNG", "Save to My codes", "Print it…"}) {
            // The buttons are still drawn and can be hit; what must be missing is their effect: no
            // dialog, no stored code, no change of tab.
            ASSERT_TRUE(click(button));
        }
        EXPECT_TRUE(platform().save_requests.empty());
        EXPECT_TRUE(app().codes.empty());
        EXPECT_EQ(app().tab, Tab::Make);
    }
    set_check(VerifyOutcome::Kind::Match);
    next_frame();
    EXPECT_TRUE(preview_scans(app()));
    ASSERT_TRUE(click("Save PNG"));
    ASSERT_EQ(platform().save_requests.size(), 1u);
    EXPECT_EQ(platform().save_requests[0].default_name, "qr-shop-example-menu.png");
    ASSERT_TRUE(click("Print it…"));
    EXPECT_EQ(app().tab, Tab::Print);

    app().design.payload = Link{};
    next_frame();
    next_frame();
    next_frame();
    EXPECT_FALSE(preview_scans(app())) << "a failed preview";
    app().preview.reset();
    EXPECT_FALSE(preview_scans(app())) << "no preview yet";
}

TEST(WifiPassword, IsMaskedInTextsForTheLog) {
    // In the second row the first semicolon is escaped and belongs to the password, while the one
    // after the escaped backslash ends it. The field is found in any place and in lower case too.
    // An escaped semicolon in the network name starts no field, so the "P:" after it stays. An
    // empty password stays empty, one without an end is masked to the end of the text, and a text
    // that is no Wi-Fi code is left alone.
    const struct {
        std::string_view text, masked;
    } cases[] = {
        {"WIFI:T:WPA;S:Cafe;P:coffee1234;;", "WIFI:T:WPA;S:Cafe;P:***;;"},
        {"WIFI:T:WPA;S:Cafe;P:a\\;b\\\\;H:true;;", "WIFI:T:WPA;S:Cafe;P:***;H:true;;"},
        {"wifi:p:secret;s:x;;", "wifi:p:***;s:x;;"},
        {"WIFI:T:nopass;S:Open \\;P:net;;", "WIFI:T:nopass;S:Open \\;P:net;;"},
        {"WIFI:T:WPA;S:Cafe;P:;;", "WIFI:T:WPA;S:Cafe;P:;;"},
        {"WIFI:T:WPA;S:Cafe;P:ends in a backslash\\", "WIFI:T:WPA;S:Cafe;P:***"},
        {"https://shop.example/?P:secret;", "https://shop.example/?P:secret;"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mask_wifi_password(c.text), c.masked) << c.text;
    }
}

TEST(WifiPassword, TheMismatchLineHidesItInBothTexts) {
    testing::LogCapture capture;
    // The texts differ in nothing but the password, so both halves of the logged line read the
    // same once it is masked.
    log_scan_mismatch("WIFI:T:WPA;S:Cafe;P:coffee1234;;", "WIFI:T:WPA;S:Cafe;P:coffee12;;");
    EXPECT_EQ(
        capture.messages("Zemlitra::app", spdlog::level::err),
        std::vector<std::string>{
            "scan mismatch: expected WIFI:T:WPA;S:Cafe;P:***;; got WIFI:T:WPA;S:Cafe;P:***;;"});
    // Texts without a password are logged in full; back() picks the newest line, as the capture
    // still holds the first one.
    log_scan_mismatch("https://a.example", "https://b.example");
    EXPECT_EQ(capture.messages("Zemlitra::app", spdlog::level::err).back(),
              "scan mismatch: expected https://a.example got https://b.example");
}

}  // namespace
}  // namespace zemlitra
