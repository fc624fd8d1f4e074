/*
 * Checks the Scan tab from picture to action. A picture comes from the file dialog, the clipboard
 * or a direct scan_image call, and the texts found in it land in scan_results, each with its kind
 * and warnings. The panel draws those results and offers to copy the text or to turn it into a new
 * design on the Make tab. Input that cannot be used leaves the earlier results alone and reports
 * through a toast. Tests about the panel alone skip scanning and place results by hand.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/tabs.hpp"
#include "desktop/app_fixture.hpp"
#include "desktop/log_capture.hpp"
#include "desktop/special_files.hpp"
#include "support/code_pictures.hpp"
#include "support/files.hpp"
#include "zemlitra/picture.hpp"

namespace zemlitra {
namespace {

using testing::code_picture;
using Kind = UrlWarning::Kind;

// One fixed time for frames and clicks, so that toast expiry times can be worked out exactly.
constexpr double kNow = 2.0;

// Sets every byte to 255, alpha included, which gives an opaque white picture with no code to
// find.
Bitmap blank_picture(std::uint32_t width, std::uint32_t height) {
    Bitmap picture = make_rgba(width, height);
    std::fill(picture.pixels.begin(), picture.pixels.end(), std::uint8_t{255});
    return picture;
}

class ScanTab : public testing::AppTest {
  protected:
    ScanTab() { app().tab = Tab::Scan; }

    // Shows these results and draws them.
    void show(std::vector<Inspection> results) {
        app().scan_results = std::move(results);
        // A scan sets this flag itself; as the results are placed by hand here, it must be cleared
        // too, or one from an earlier scan would contradict them.
        app().scan_found_nothing = false;
        headless_.frame_at(kNow);
    }

    bool shows(TextKey key) const { return drawn(text(key)); }
};

TEST_F(ScanTab, ResultsPanelShowsOneOfItsThreeStates) {
    struct Case {
        const char* name;
        // Brings the app into the state under test; the first case does nothing, to keep the state
        // of a fresh start.
        std::function<void(App&)> scan;
        bool drop_hint;
        bool nothing_found;
        bool result;
    };
    const Case cases[] = {
        {"nothing scanned yet", [](App&) {}, true, false, false},
        {"a picture without a code", [](App& app) { scan_image(app, blank_picture(300, 200)); },
         false, true, false},
        {"a picture of a code",
         [](App& app) { scan_image(app, code_picture("https://example.com/menu", 300)); }, false,
         false, true},
    };
    for (const Case& c : cases) {
        // Each case gets its own app, as a scan leaves results, texture and flag behind that would
        // hide the "nothing scanned yet" state.
        testing::HeadlessApp headless(temp_.path());
        headless.frame_at(0.0);
        headless.app().tab = Tab::Scan;
        c.scan(headless.app());
        headless.frame_at(1.0);
        const auto shows = [&](std::string_view drawn) {
            // The drawn text is searched without spaces, so the wanted text has to lose its own as
            // well.
            return headless.drawn_text().find(testing::without_spaces(drawn)) != std::string::npos;
        };
        // In each case exactly one of the three states is true, so these checks also show that the
        // other two are not drawn beside it.
        EXPECT_EQ(shows(text(TextKey::DropHint)), c.drop_hint) << c.name;
        EXPECT_EQ(shows(text(TextKey::NoCodeFound)), c.nothing_found) << c.name;
        EXPECT_EQ(shows("https://example.com/menu"), c.result) << c.name;
        EXPECT_EQ(shows(text(TextKey::InsideThisCode)), c.result) << c.name;
    }
}

TEST_F(ScanTab, NeverExpiringCopyIsOfferedOnlyWhenEveryWarningIsHarmless) {
    // Three kinds still allow the copy: plain HTTP, short links and dynamic services. The other
    // six concern where the link leads or what it is, and each of them withholds it.
    const std::pair<Kind, bool> cases[] = {
        {Kind::PlainHttp, true},         {Kind::NumericHost, false},
        {Kind::LookAlikeLetters, false}, {Kind::ShortLink, true},
        {Kind::DynamicService, true},    {Kind::HiddenUserinfo, false},
        {Kind::BrandLookAlike, false},   {Kind::Download, false},
        {Kind::NotWebLink, false},
    };
    for (const auto& [kind, offered] : cases) {
        // Only the brand warning is given a detail text here; for the other kinds it stays empty.
        UrlWarning warning{kind, kind == Kind::BrandLookAlike ? "paypal" : ""};
        // The warning is attached by hand and the link is the same each time, so the outcome
        // depends on the kind alone. The warning box and the text button stay in every case.
        show({Inspection{"http://example.com/x", {warning}, Link{"http://example.com/x"}}});
        EXPECT_EQ(shows(TextKey::MakeStaticCopy), offered) << static_cast<int>(kind);
        EXPECT_TRUE(shows(TextKey::HeadsUp));
        EXPECT_TRUE(shows(TextKey::CopyText));
    }
    // With several warnings, one that is not harmless is enough: plain HTTP with a short link
    // still offers the copy, plain HTTP with a download does not.
    show({Inspection{
        "http://a.example/", {{Kind::PlainHttp}, {Kind::ShortLink}}, Link{"http://a.example/"}}});
    EXPECT_TRUE(shows(TextKey::MakeStaticCopy));
    show({Inspection{
        "http://a.example/", {{Kind::PlainHttp}, {Kind::Download}}, Link{"http://a.example/"}}});
    EXPECT_FALSE(shows(TextKey::MakeStaticCopy));
}

TEST_F(ScanTab, InspectedTextsShowTheirWarningsKindAndActions) {
    struct Case {
        std::string text;
        TextKey kind;
        bool heads_up;
        bool no_warning_signs;
        bool copy_offered;
    };
    // These go through the real inspect(). The third has a user name before the host, and the
    // fourth has the Cyrillic letter U+0430 in place of the Latin "a". Plain text and Wi-Fi get
    // neither the warning box nor the all-clear, which is for links, but can still be copied.
    const Case cases[] = {
        {"http://example.com/menu", TextKey::KindLink, true, false, true},
        {"https://example.com/menu", TextKey::KindLink, false, true, true},
        {"https://user@example.com/", TextKey::KindLink, true, false, false},
        {"https://ex\xD0\xB0mple.com/", TextKey::KindLink, true, false, false},
        {"Table 4 is reserved", TextKey::KindText, false, false, true},
        {"WIFI:T:WPA;S:Cafe;P:secret123;;", TextKey::KindWifi, false, false, true},
    };
    for (const Case& c : cases) {
        show({inspect(c.text)});
        EXPECT_TRUE(drawn(c.text)) << c.text;
        EXPECT_TRUE(shows(c.kind)) << c.text;
        EXPECT_EQ(shows(TextKey::HeadsUp), c.heads_up) << c.text;
        EXPECT_EQ(shows(TextKey::NoWarningSigns), c.no_warning_signs) << c.text;
        EXPECT_EQ(shows(TextKey::MakeStaticCopy), c.copy_offered) << c.text;
    }
}

TEST_F(ScanTab, CopyTextPutsTheExactDecodedTextOnTheClipboard) {
    // The line feeds and the double space in the name would show any trimming or joining of the
    // text on its way to the clipboard.
    const std::string decoded = "BEGIN:VCARD\nVERSION:3.0\nFN:Ana  Lima\nEND:VCARD";
    show({inspect("first"), inspect(decoded)});
    // The first "Copy text" drawn is the first block's; the button acts
    // when released, 0.05 s after the press.
    ASSERT_TRUE(headless_.click_text(text(TextKey::CopyText), kNow));
    EXPECT_EQ(platform().clipboard_texts, std::vector<std::string>{"first"});
    ASSERT_TRUE(app().toast);
    EXPECT_EQ(app().toast->text, text(TextKey::Copied));
    EXPECT_EQ(app().toast->kind, ToastKind::Success);
    // The toast starts at the release and lasts 2.5 s: 2.0 + 0.05 + 2.5 = 4.55.
    EXPECT_DOUBLE_EQ(app().toast->expires_at, kNow + 0.05 + 2.5);

    // Shown alone now, so the first "Copy text" belongs to this result. The clipboard list still
    // holds "first", hence back().
    show({inspect(decoded)});
    ASSERT_TRUE(headless_.click_text(text(TextKey::CopyText), kNow + 1.0));
    EXPECT_EQ(platform().clipboard_texts.back(), decoded);
}

TEST_F(ScanTab, TheWrappedTextCopiesAsDecodedWithoutItsWraps) {
    std::string url = "https://corner-cafe.example/menu?";
    // Builds a link of over 600 characters without a single space, too long for one line of the
    // panel, so it has to be broken somewhere inside.
    for (int i = 0; url.size() < 600; ++i) {
        url += "item" + std::to_string(i) + "=espresso%20doppio&";
    }
    url += "end";
    show({inspect(url)});
    // The click puts the focus into the text, so that Ctrl+A and Ctrl+C act on it. Only the start
    // of the link is looked for, as the rest may be on other lines.
    ASSERT_TRUE(headless_.click_text("https://corner", kNow + 0.1));
    headless_.press_editing_key(ImGuiKey_A, true, kNow + 0.2);
    headless_.press_editing_key(ImGuiKey_C, true, kNow + 0.3);
    ASSERT_FALSE(platform().clipboard_texts.empty());
    // Line breaks added for display must not reach the clipboard, or the pasted link would be
    // broken.
    EXPECT_EQ(platform().clipboard_texts.back(), url);
}

TEST_F(ScanTab, AClipboardThatCannotBeReachedIsReportedNotCopied) {
    testing::LogCapture log;
    // Makes the platform refuse the copy. The user then gets a warning toast instead of "Copied",
    // and the log gets exactly one record, which names the clipboard.
    platform().clipboard_fails = true;
    show({inspect("text")});
    ASSERT_TRUE(headless_.click_text(text(TextKey::CopyText), kNow));
    ASSERT_TRUE(app().toast);
    EXPECT_EQ(app().toast->text, text(TextKey::CouldNotSave));
    EXPECT_EQ(app().toast->kind, ToastKind::Warning);
    ASSERT_EQ(log.records().size(), 1u);
    EXPECT_EQ(log.records()[0].level, spdlog::level::warn);
    EXPECT_TRUE(log.records()[0].message.starts_with("clipboard: "));
}

TEST_F(ScanTab, NeverExpiringCopyBecomesTheNewDesignOnTheMakeTab) {
    // Leftovers from an earlier design. The copy must clear the name, the opened code and the
    // edited mark, but keep the style, so the user's colours carry over.
    app().design.name = "Old name";
    app().design.style.fg = {10, 20, 30};
    // 0 is a set value here, not "none"; the check below needs the optional to become empty.
    app().opened_code = 0;
    app().wording_edited = true;
    show({inspect("http://example.com/menu")});
    ASSERT_TRUE(headless_.click_text(text(TextKey::MakeStaticCopy), kNow));
    EXPECT_EQ(app().design.payload, Payload(Link{"http://example.com/menu"}));
    EXPECT_EQ(app().design.name, "");
    EXPECT_EQ(app().design.style.fg, (Rgb{10, 20, 30}));
    EXPECT_FALSE(app().opened_code);
    EXPECT_FALSE(app().wording_edited);
    EXPECT_EQ(app().tab, Tab::Make);
}

TEST_F(ScanTab, PasteScansTheClipboardPictureAndAnUnusableClipboardGivesAToast) {
    platform().clipboard = code_picture("pasted code", 240);
    // The button has to be drawn once before its text can be found and clicked.
    headless_.frame_at(kNow);
    ASSERT_TRUE(headless_.click_text(text(TextKey::PastePicture), kNow));
    ASSERT_EQ(app().scan_results.size(), 1u);
    EXPECT_EQ(app().scan_results[0].text, "pasted code");

    Bitmap short_buffer = code_picture("short", 100);
    // One byte fewer than width and height call for: reading it as a full picture would run past
    // the end.
    short_buffer.pixels.pop_back();
    // An empty clipboard and a damaged picture are treated alike: a warning toast, with the result
    // of the earlier paste still in place.
    for (const std::optional<Bitmap>& clipboard :
         {std::optional<Bitmap>(), std::optional(short_buffer)}) {
        platform().clipboard = clipboard;
        // Reset so that each round has to raise a toast of its own.
        app().toast.reset();
        ASSERT_TRUE(headless_.click_text(text(TextKey::PastePicture), kNow + 1.0));
        ASSERT_TRUE(app().toast);
        EXPECT_EQ(app().toast->text, text(TextKey::NoCodeFound));
        EXPECT_EQ(app().toast->kind, ToastKind::Warning);
        ASSERT_EQ(app().scan_results.size(), 1u);
        EXPECT_EQ(app().scan_results[0].text, "pasted code");
    }
}

TEST_F(ScanTab, PreviewIsAtMost480PixelsOnItsLongerSide) {
    // Larger pictures shrink by 480 / longer side, smaller ones are never enlarged. 1000 x 500 is
    // scaled by 0.48 to 480 x 240. For 2000 x 3 the factor 0.24 makes the height 0.72, which must
    // come out as 1, since a texture cannot have a height of 0.
    const std::pair<std::pair<std::uint32_t, std::uint32_t>, ImVec2> cases[] = {
        {{1, 1}, ImVec2(1, 1)},          {{300, 200}, ImVec2(300, 200)},
        {{1000, 500}, ImVec2(480, 240)}, {{4000, 3000}, ImVec2(480, 360)},
        {{2000, 3}, ImVec2(480, 1)},
    };
    for (const auto& [size, preview] : cases) {
        // No frame is drawn here: scan_image makes the preview texture itself, even when it finds
        // no code.
        scan_image(app(), blank_picture(size.first, size.second));
        ASSERT_TRUE(app().scan_texture);
        EXPECT_EQ(app().scan_texture->size().x, preview.x);
        EXPECT_EQ(app().scan_texture->size().y, preview.y);
        EXPECT_TRUE(app().scan_found_nothing);
    }
}

TEST_F(ScanTab, OpenPictureScansTheChosenFileAndLogsTheCount) {
    testing::LogCapture log;
    const auto path = temp_.path() / "code.png";
    testing::write_file(path, encode_png(code_picture("opened code", 300)));
    platform().open_answer = path;
    // Starts on another tab to show that opening a picture switches to the Scan tab.
    app().tab = Tab::Make;
    open_scan_picture(app(), kNow);
    ASSERT_EQ(platform().open_requests.size(), 1u);
    // Scanning accepts more formats than the logo dialog, which takes only png, jpg and jpeg.
    EXPECT_EQ(platform().open_requests[0],
              (FileFilter{"Image", {"png", "jpg", "jpeg", "gif", "bmp", "webp"}}));
    ASSERT_EQ(app().scan_results.size(), 1u);
    EXPECT_EQ(app().scan_results[0].text, "opened code");
    EXPECT_EQ(app().tab, Tab::Scan);
    ASSERT_EQ(log.records().size(), 1u);
    EXPECT_EQ(log.records()[0].target, "Zemlitra::app::scan");
    EXPECT_EQ(log.records()[0].message, "scan: 1 code(s) found");
}

TEST_F(ScanTab, AnUnreadableOrUndecodablePictureGivesAToastAndChangesNothing) {
    // Every failure below must leave this result as it is.
    show({inspect("kept")});
    const auto garbage = temp_.path() / "garbage.png";
    testing::write_file(garbage, std::string_view("not a picture"));
    // Larger than memory holds: it must not be read at all.
    const auto huge = temp_.path() / "huge.png";
    testing::write_file(huge, encode_png(blank_picture(8, 8)));
    // Grows a valid small PNG to 2^40 bytes, 1 TiB. Its beginning still decodes, so only a look at
    // the size before reading can turn it away.
    std::filesystem::resize_file(huge, std::uintmax_t{1} << 40);
    // The three fail at different points: the first cannot be opened, the second is read but not
    // decoded, the third is too large. The user sees the same toast for each.
    for (const auto& path : {temp_.path() / "missing.png", garbage, huge}) {
        app().toast.reset();
        platform().open_answer = path;
        open_scan_picture(app(), kNow);
        ASSERT_TRUE(app().toast) << path;
        EXPECT_EQ(app().toast->text, text(TextKey::BadPicture));
        EXPECT_EQ(app().toast->kind, ToastKind::Warning);
        // This toast stays for 6 s, against 2.5 s for "Copied". The function is called directly,
        // so no 0.05 s for a button release is added.
        EXPECT_DOUBLE_EQ(app().toast->expires_at, kNow + 6.0);
        ASSERT_EQ(app().scan_results.size(), 1u);
        EXPECT_EQ(app().scan_results[0].text, "kept");
    }
    app().toast.reset();
    // No answer means the dialog was cancelled, which is not an error and gives no toast.
    platform().open_answer.reset();
    open_scan_picture(app(), kNow);
    EXPECT_FALSE(app().toast);
}

TEST_F(ScanTab, WhatIsNotARegularFileIsRefusedAtOnceLoggedAndGivesAToast) {
    show({inspect("kept")});
    // Capturing starts after the frame above, so it covers only the attempts to open a file.
    testing::LogCapture log;
    const testing::ReadAlarm alarm;
    for (const auto& path : testing::special_files(temp_.path(), "png")) {
        // Without the reset, a toast from the path before would satisfy the check below.
        app().toast.reset();
        platform().open_answer = path;
        open_scan_picture(app(), kNow);
        ASSERT_TRUE(app().toast) << path;
        EXPECT_EQ(app().toast->text, text(TextKey::BadPicture));
        EXPECT_DOUBLE_EQ(app().toast->expires_at, kNow + 6.0);
        ASSERT_EQ(app().scan_results.size(), 1u);
        EXPECT_EQ(app().scan_results[0].text, "kept");
        // The toast is the same as for a damaged picture, so only the log tells the two apart: it
        // names the path and the reason.
        EXPECT_TRUE(log.logged("Zemlitra::app::scan", spdlog::level::warn,
                               "open " + path.string() + ": Not a regular file"))
            << path;
    }
}

}  // namespace
}  // namespace zemlitra
