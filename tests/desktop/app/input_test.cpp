/*
 * Checks where dropped files end up and what the keyboard shortcuts do. The first fixture writes
 * files into a temporary folder, drops them on a chosen tab and looks at the logo, the batch
 * input, the scan results and the toast. The second presses keys in frames and looks at the tab,
 * the requested dialogs and the key presses left for ImGui. Both move the clock now_ on with their
 * events, and toast times are measured from it, so a toast has to be checked before the next
 * event.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/tabs.hpp"
#include "desktop/app_fixture.hpp"
#include "desktop/log_capture.hpp"
#include "desktop/special_files.hpp"
#include "support/code_pictures.hpp"
#include "support/files.hpp"
#include "zemlitra/picture.hpp"

namespace zemlitra {
namespace {

namespace fs = std::filesystem;
using testing::code_picture;

// The largest list file that is taken; one byte more is refused.
constexpr std::size_t kFiveMiB = 5 * 1024 * 1024;
// The largest picture file that is read; one byte more is refused.
constexpr std::size_t kTwentyMiB = 20 * 1024 * 1024;

// Holds no code, so a scan of it finds nothing. It is wider than high on purpose: a square logo
// made from it shows that the picture was reshaped.
Bitmap plain_picture() {
    Bitmap picture = make_rgba(64, 48);
    std::fill(picture.pixels.begin(), picture.pixels.end(), std::uint8_t{200});
    return picture;
}

// Logo, scan results and batch input outlive a drop, so a test with several drops clears or marks
// them itself.
class DroppedFiles : public testing::AppTest {
  protected:
    fs::path write(const std::string& name, std::string_view bytes) {
        const fs::path path = temp_.path() / name;
        testing::write_file(path, bytes);
        return path;
    }
    // The length is passed along, so zero bytes inside a picture are written too.
    fs::path write(const std::string& name, const Bytes& bytes) {
        return write(name,
                     std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    // The bytes are PNG whatever extension the caller gives, so a name such as code.webp tests the
    // choice by extension apart from the content.
    fs::path code_png(const std::string& name) {
        return write(name, encode_png(code_picture("https://example.com/dropped", 300)));
    }

    // Sets the tab first, because the same file is treated differently from tab to tab. The old
    // toast is removed so that one found afterwards comes from this drop.
    void drop(Tab tab, std::vector<fs::path> files) {
        app().tab = tab;
        app().toast.reset();
        headless_.drop_files(std::move(files), now_ += 0.1);
    }

    // Expects the toast to have started at the time of the last drop: with now_ at 0.1 and a
    // length of 2.5, it expires at 2.6.
    void expect_toast(TextKey key, ToastKind kind, double lasts) {
        ASSERT_TRUE(app().toast);
        EXPECT_EQ(app().toast->text, text(key));
        EXPECT_EQ(app().toast->kind, kind);
        EXPECT_DOUBLE_EQ(app().toast->expires_at, now_ + lasts);
    }
    // The tab is checked too, since a logo dropped elsewhere switches to Make.
    void expect_logo_added() {
        EXPECT_TRUE(app().design.logo_png);
        EXPECT_EQ(app().tab, Tab::Make);
        expect_toast(TextKey::LogoAdded, ToastKind::Success, 2.5);
    }
    void expect_cannot_use() { expect_toast(TextKey::CannotUseFile, ToastKind::Warning, 6.0); }
};

TEST_F(DroppedFiles, AnUpperCasePngExtensionOnTheMakeTabIsTheLogo) {
    drop(Tab::Make, {write("LOGO.PNG", encode_png(plain_picture()))});
    expect_logo_added();
    const auto logo = decode_image_bytes(*app().design.logo_png);
    ASSERT_TRUE(logo);
    // The source is 64 by 48, so equal sides mean the stored logo is not simply the dropped file.
    EXPECT_EQ(logo->width, logo->height);
}

TEST_F(DroppedFiles, ListFilesOfAtMostFiveMiBBecomeTheBatchInput) {
    // Only the last extension counts: "tables.png.txt" is a list, not a picture.
    drop(Tab::Scan, {write("tables.png.txt", std::string_view("Table 1, https://a.example/1\n"))});
    EXPECT_EQ(app().batch_input, "Table 1, https://a.example/1\n");
    EXPECT_EQ(app().tab, Tab::Batch);

    // The byte 0xFF cannot occur in UTF-8 and becomes the three-byte replacement character. The
    // literal is split because "b" would otherwise be read as part of the hex escape.
    drop(Tab::Make, {write("invalid.TSV", std::string_view("a\xFF"
                                                           "b"))});
    EXPECT_EQ(app().batch_input,
              "a\xEF\xBF\xBD"
              "b");

    const std::string exactly(kFiveMiB, 'x');
    drop(Tab::Make, {write("big.csv", exactly)});
    EXPECT_EQ(app().batch_input.size(), kFiveMiB);
    EXPECT_FALSE(app().toast);

    // A marker that shows the refused file left the earlier input alone.
    app().batch_input = "kept";
    drop(Tab::Make, {write("bigger.csv", exactly + "x")});
    EXPECT_EQ(app().batch_input, "kept");
    expect_cannot_use();
}

TEST_F(DroppedFiles, FilesOfAtMostTwentyMiBAreReadAndLargerOnesAreNot) {
    Bytes padded = encode_png(plain_picture());
    // Zeros after the end of the PNG data do not stop it from decoding, so the file can be brought
    // to exactly the limit and still be a usable logo.
    padded.resize(kTwentyMiB, 0);
    drop(Tab::Make, {write("exactly.png", padded)});
    expect_logo_added();

    // Without this the logo of the first drop would still be there and hide the result of the
    // second.
    app().design.logo_png.reset();
    padded.push_back(0);
    drop(Tab::Make, {write("over.png", padded)});
    EXPECT_FALSE(app().design.logo_png);
    expect_cannot_use();
}

TEST_F(DroppedFiles, PicturesOffTheMakeAndScanTabsAreScannedWhenTheyHoldACode) {
    // Results are cleared in each round, so the count of one belongs to the current tab. The scan
    // moves the app to the Scan tab, and drop sets the tab anew.
    for (const Tab tab : {Tab::Print, Tab::Batch, Tab::MyCodes}) {
        app().scan_results.clear();
        drop(tab, {code_png("code.png")});
        EXPECT_EQ(app().tab, Tab::Scan);
        ASSERT_EQ(app().scan_results.size(), 1u);
        EXPECT_EQ(app().scan_results[0].text, "https://example.com/dropped");
        EXPECT_FALSE(app().design.logo_png);
        EXPECT_FALSE(app().toast);
    }
    // Without a code the same route ends in a logo. The file is named .jpg but holds PNG data, and
    // it is decoded all the same.
    drop(Tab::Print, {write("plain.jpg", encode_png(plain_picture()))});
    expect_logo_added();
}

TEST_F(DroppedFiles, AQrPictureOnTheMakeTabIsTheLogoNotScanned) {
    // The same picture that is scanned when dropped on Print, Batch or MyCodes; here the tab
    // decides before its content does.
    drop(Tab::Make, {code_png("code.webp")});
    expect_logo_added();
    EXPECT_TRUE(app().scan_results.empty());
    EXPECT_FALSE(app().scan_texture);
}

TEST_F(DroppedFiles, OnTheScanTabEveryPictureIsScanned) {
    drop(Tab::Scan, {write("plain.gif", encode_png(plain_picture()))});
    EXPECT_TRUE(app().scan_found_nothing);
    EXPECT_EQ(app().tab, Tab::Scan);
    EXPECT_FALSE(app().design.logo_png);

    // Damaged picture data gives the general message on this tab, while on Make and Print it gives
    // BadPicture.
    drop(Tab::Scan, {write("broken.bmp", std::string_view("BM not really"))});
    expect_cannot_use();
}

TEST_F(DroppedFiles, UnusableFilesGiveAToast) {
    struct Case {
        Tab tab;
        fs::path file;
        TextKey toast;
    };
    // Three kinds of failure: an extension that is not handled or is absent, a path that is no
    // file (missing, or the folder itself), and a picture name whose bytes do not decode. Only the
    // last kind has its own message.
    const Case cases[] = {
        {Tab::Make, write("menu.pdf", std::string_view("%PDF-1.4")), TextKey::CannotUseFile},
        {Tab::Make, write("README", std::string_view("text")), TextKey::CannotUseFile},
        {Tab::Print, temp_.path() / "missing.csv", TextKey::CannotUseFile},
        {Tab::Batch, temp_.path(), TextKey::CannotUseFile},
        {Tab::Make, write("broken.png", std::string_view("not a picture")), TextKey::BadPicture},
        {Tab::Print, write("broken.jpeg", std::string_view("not a picture")), TextKey::BadPicture},
    };
    for (const Case& c : cases) {
        drop(c.tab, {c.file});
        ASSERT_TRUE(app().toast) << c.file;
        EXPECT_EQ(app().toast->text, text(c.toast)) << c.file;
        EXPECT_EQ(app().toast->kind, ToastKind::Warning);
        EXPECT_FALSE(app().design.logo_png);
    }
}

TEST_F(DroppedFiles, WhatIsNotARegularFileIsRefusedAtOnceLoggedAndGivesAToast) {
    const testing::ReadAlarm alarm;
    // One extension of each route, so both the picture reader and the list reader have to refuse
    // such paths.
    for (const char* extension : {"png", "csv"}) {
        const fs::path folder = temp_.path() / extension;
        fs::create_directory(folder);
        for (const fs::path& path : testing::special_files(folder, extension)) {
            for (const Tab tab : {Tab::Make, Tab::Scan, Tab::Print}) {
                // A new capture for each drop, because exactly one warning is expected below.
                testing::LogCapture log;
                app().batch_input = "kept";
                drop(tab, {path});
                expect_cannot_use();
                EXPECT_FALSE(app().design.logo_png);
                EXPECT_EQ(app().batch_input, "kept");
                EXPECT_EQ(app().tab, tab);
                EXPECT_EQ(
                    log.messages("Zemlitra::app", spdlog::level::warn),
                    std::vector<std::string>{"open " + path.string() + ": Not a regular file"})
                    << path;
            }
        }
    }
}

TEST_F(DroppedFiles, EachFileIsLoggedInOrderAndTheLastToastStays) {
    testing::LogCapture log;
    const fs::path list = write("list.csv", std::string_view("a"));
    const fs::path other = write("other.doc", std::string_view("b"));
    // The refused file comes first. The list after it is accepted without a toast of its own, so
    // the earlier warning is still up at the end.
    drop(Tab::Make, {other, list});
    EXPECT_EQ(log.messages("Zemlitra::app", spdlog::level::info),
              (std::vector<std::string>{"dropped " + other.string(), "dropped " + list.string()}));
    // Counts records of all levels: refusing other.doc by its extension adds nothing to the two
    // "dropped" lines.
    EXPECT_EQ(log.records().size(), 2u);
    EXPECT_EQ(app().batch_input, "a");
    expect_cannot_use();
}

class Shortcuts : public testing::AppTest {
  protected:
    // Presses the keys in a frame of their own and lets them go in the next.
    void press(const std::vector<Key>& keys, bool ctrl = true, bool shift = false) {
        headless_.press_keys(keys, ctrl, shift, now_ += 0.1);
        now_ += 0.05;
    }
};

TEST_F(Shortcuts, TabKeysSwitchTabs) {
    // The order matters: Num1 goes back to Make, so the switch made by P is visible. The list ends
    // on Print, which the two presses below must leave unchanged.
    const std::pair<Key, Tab> cases[] = {
        {Key::Num2, Tab::Print},   {Key::Num3, Tab::Batch}, {Key::Num4, Tab::Scan},
        {Key::Num5, Tab::MyCodes}, {Key::Num1, Tab::Make},  {Key::P, Tab::Print},
    };
    for (const auto& [key, tab] : cases) {
        press({key});
        EXPECT_EQ(app().tab, tab) << static_cast<int>(key);
    }
    // Without Ctrl, and below with Shift added, the key is not a tab shortcut.
    press({Key::Num3}, false);
    EXPECT_EQ(app().tab, Tab::Print);
    press({Key::Num3}, true, true);
    EXPECT_EQ(app().tab, Tab::Print);
}

TEST_F(Shortcuts, F1OpensAndClosesTheShortcutsWindow) {
    press({Key::F1}, false);
    EXPECT_TRUE(app().shortcuts_open);
    EXPECT_TRUE(drawn(text(TextKey::KeyboardShortcuts)));
    press({Key::F1}, false);
    EXPECT_FALSE(app().shortcuts_open);
    EXPECT_FALSE(drawn(text(TextKey::KeyboardShortcuts)));
}

TEST_F(Shortcuts, AHeldKeyActsOnce) {
    headless_.hold_keys({Key::F1}, false, false, now_ += 0.05);
    // Half a second is long enough for ImGui's default key repeat to start. F1 toggles the window,
    // so acting again would have closed it.
    headless_.hold_keys({Key::F1}, false, false, now_ += 0.5);
    EXPECT_TRUE(app().shortcuts_open);
}

TEST_F(Shortcuts, CtrlOOpensTheDialogOfTheTabAfterTheTabKeysOfTheSameFrame) {
    // Both keys arrive in one frame. The file filter shows which tab the dialog belonged to, so it
    // proves that the tab was switched first.
    press({Key::Num3, Key::O});
    EXPECT_EQ(app().tab, Tab::Batch);
    ASSERT_EQ(platform().open_requests.size(), 1u);
    EXPECT_EQ(platform().open_requests[0], (FileFilter{"CSV / text", {"csv", "tsv", "txt"}}));

    press({Key::Num4, Key::O});
    ASSERT_EQ(platform().open_requests.size(), 2u);
    EXPECT_EQ(platform().open_requests[1],
              (FileFilter{"Image", {"png", "jpg", "jpeg", "gif", "bmp", "webp"}}));
}

TEST_F(Shortcuts, CodeShortcutsDoNothingWithoutARenderedCode) {
    // Puts an error in place of the rendered code, the state in which saving, copying and keeping
    // a code have nothing to work on.
    app().preview = CoreError::payload(PayloadError::Empty);
    for (const Tab tab : {Tab::Make, Tab::Print}) {
        app().tab = tab;
        press({Key::S});
        press({Key::C}, true, true);
        press({Key::D});
    }
    EXPECT_TRUE(platform().save_requests.empty());
    EXPECT_FALSE(platform().clipboard);
    EXPECT_TRUE(app().codes.empty());
}

// What the frame's widgets would have seen of the keys, read after the frame.
TEST_F(Shortcuts, EveryShortcutsKeyPressIsUsedUpWhetherOrNotItActs) {
    // With no code S and D have no effect, yet their presses must still be taken from the widgets.
    app().preview = CoreError::payload(PayloadError::Empty);
    const std::pair<Key, bool> cases[] = {
        {Key::Num1, true}, {Key::Num5, true}, {Key::S, true},   {Key::D, true},
        {Key::P, true},    {Key::O, true},    {Key::F1, false},
    };
    for (const auto& [key, ctrl] : cases) {
        headless_.hold_keys({key}, ctrl, false, now_ += 0.05);
        // With repeat off, ImGui reports a press only in the frame where the key goes down, so it
        // has to be asked before the next frame.
        EXPECT_FALSE(ImGui::IsKeyPressed(static_cast<int>(key), false)) << static_cast<int>(key);
        // Releases the key, so that the next one is a fresh press and not part of a held set.
        headless_.hold_keys({}, false, false, now_ += 0.05);
    }
    headless_.hold_keys({Key::C}, true, true, now_ += 0.05);
    EXPECT_FALSE(ImGui::IsKeyPressed(static_cast<int>(Key::C), false));
    headless_.hold_keys({}, false, false, now_ += 0.05);
    // Keys of no shortcut stay for the widgets.
    headless_.hold_keys({Key::S, Key::C}, false, false, now_ += 0.05);
    // The counterpart of the checks above: a press that no shortcut takes is still seen, so a
    // false result there means something.
    EXPECT_TRUE(ImGui::IsKeyPressed(static_cast<int>(Key::S), false));
    EXPECT_TRUE(ImGui::IsKeyPressed(static_cast<int>(Key::C), false));
}

}  // namespace
}  // namespace zemlitra
