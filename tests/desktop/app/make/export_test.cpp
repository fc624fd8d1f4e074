/*
 * Covers the way from a design to a file or the clipboard: the proposed name, the save dialog, the
 * writing, and the message and log line that follow. The tests start from a rendered link, set by
 * the fixture's constructor. The platform answers dialogs with save_answer and records what it was
 * asked in save_requests, and the results are read back from dir(). Some tests click the buttons,
 * others call the export functions directly with a time of their own, which makes toast times
 * exact.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/make/export.hpp"
#include "app/make/make.hpp"
#include "app/shell/texts.hpp"
#include "desktop/app/make/fixture.hpp"
#include "desktop/log_capture.hpp"
#include "support/files.hpp"
#include "zemlitra/library.hpp"
#include "zemlitra/picture.hpp"

namespace zemlitra {
namespace {

namespace fs = std::filesystem;
using testing::MakeTest;

// Gives nothing both when no library was saved and when it cannot be read. The second case also
// records a failure, so a damaged file cannot pass as "not saved".
std::optional<Library> saved_library(const fs::path& dir) {
    if (!fs::exists(dir / "codes.json")) {
        return std::nullopt;
    }
    auto library = deserialize_library(testing::read_file(dir / "codes.json"));
    EXPECT_TRUE(library);
    return library ? std::optional<Library>(*library) : std::nullopt;
}

class Export : public MakeTest {
  protected:
    // The frame comes after the payload is set, so that a preview of this link exists before the
    // test body starts.
    Export() {
        app().design.payload = Link{"https://shop.example/menu"};
        next_frame();
    }
    // As a member it is built before the constructor's body, so it also captures what the first
    // frame logs.
    testing::LogCapture log_;
};

// ASCII letters become small while other letters keep their case, and a run of other characters
// turns into one hyphen, with none left at the ends. "--Fresh  bread--" thus gives
// "qr-fresh-bread". If nothing remains the stem is "qr-code". An invalid byte is dropped, and a
// link loses its scheme and its last slash.
TEST_F(Export, TheStemKeepsLettersAndDigitsOfTheSummary) {
    const struct {
        Payload payload;
        std::string stem;
    } cases[] = {
        {Text{"Hello, World!"}, "qr-hello-world"},
        {Text{"\xC3\x9Cn\xC3\xAF"
              "code Caf\xC3\xA9"},
         "qr-\xC3\x9Cn\xC3\xAF"
         "code-caf\xC3\xA9"},
        {Text{"!!! ... ???"}, "qr-code"},
        {Text{"--Fresh  bread--"}, "qr-fresh-bread"},
        {Text{"\xD0\x9C\xD0\xB5\xD0\xBD\xD1\x8E \xE2\x84\x96"
              "5"},
         "qr-\xD0\x9C\xD0\xB5\xD0\xBD\xD1\x8E-5"},
        {Text{"\xFF"
              "ab"},
         "qr-ab"},
        {Link{"https://shop.example/menu/"}, "qr-shop-example-menu"},
        {Wifi{}, "qr-code"},
    };
    for (const auto& c : cases) {
        app().design.payload = c.payload;
        EXPECT_EQ(export_file_stem(app()), c.stem) << c.stem;
    }
}

TEST_F(Export, TheSaveDialogProposesTheNameAndAddsAMissingExtension) {
    const fs::path folder = dir() / "exports";
    // An extension the user typed stays even if it is another one, as in menu.txt. By the rules of
    // std::filesystem ".menu" is a name without an extension, so it gets one.
    const struct {
        fs::path chosen;
        fs::path result;
    } cases[] = {
        {folder / "menu", folder / "menu.svg"},
        {folder / "menu.txt", folder / "menu.txt"},
        {folder / ".menu", folder / ".menu.svg"},
        {folder / "menu.svg", folder / "menu.svg"},
    };
    for (const auto& c : cases) {
        // Set anew in each round: the dialog must start in this folder, and afterwards the chosen
        // file's folder must have replaced it.
        app().last_dir = "/somewhere/else";
        platform().save_answer = c.chosen;
        platform().save_requests.clear();
        EXPECT_EQ(ask_save_path(app(), "qr-menu.svg", "svg"), c.result);
        EXPECT_EQ(app().last_dir, folder.string());
        ASSERT_EQ(platform().save_requests.size(), 1u);
        const testing::SaveRequest& request = platform().save_requests[0];
        EXPECT_EQ(request.default_name, "qr-menu.svg");
        EXPECT_EQ(request.filter.name, "SVG");
        EXPECT_EQ(request.filter.extensions, std::vector<std::string>{"svg"});
        EXPECT_EQ(request.start_dir, fs::path("/somewhere/else"));
    }
    EXPECT_FALSE(fs::exists(dir() / "codes.json")) << "the dialog saves nothing itself";
}

TEST_F(Export, ACancelledDialogOrAnEmptyLastFolderChangeNothing) {
    platform().save_answer.reset();
    // An empty string counts as no folder, so the dialog gets no start folder. Cancelling leaves
    // the string as it was.
    app().last_dir = "";
    EXPECT_EQ(ask_save_path(app(), "qr-menu.eps", "eps"), std::nullopt);
    EXPECT_EQ(app().last_dir, "");
    EXPECT_EQ(platform().save_requests.at(0).start_dir, std::nullopt);
    EXPECT_EQ(platform().save_requests.at(0).filter.name, "EPS");

    // A bare name has an empty parent path, which clears the last folder instead of storing an
    // empty one.
    platform().save_answer = "menu";
    EXPECT_EQ(ask_save_path(app(), "qr-menu.png", "png"), fs::path("menu.png"));
    EXPECT_EQ(app().last_dir, std::nullopt) << "a path without a folder";
}

TEST_F(Export, AWrittenFileIsReportedLoggedAndItsFolderSaved) {
    const fs::path path = dir() / "menu.png";
    app().last_dir = dir().string();
    const Bytes bytes = {1, 2, 3, 4};
    // The last argument is the time: a success toast lasts 2.5 seconds, so it expires at 12.5.
    write_export_file(app(), path, bytes, 10.0);
    EXPECT_EQ(testing::read_bytes(path), bytes);
    ASSERT_TRUE(app().toast);
    EXPECT_EQ(app().toast->text, "Saved · menu.png");
    EXPECT_EQ(app().toast->kind, ToastKind::Success);
    EXPECT_DOUBLE_EQ(app().toast->expires_at, 12.5);
    EXPECT_EQ(log_.messages("Zemlitra::app", spdlog::level::info),
              std::vector<std::string>{"saved " + path.string()});
    // Writing an export also saves the library, which is how the last folder is kept.
    const auto library = saved_library(dir());
    ASSERT_TRUE(library);
    EXPECT_EQ(library->last_dir, dir().string());
}

TEST_F(Export, AFailedWriteIsReportedAndSavesNothing) {
    // The parent folder does not exist and is not created, so the write fails at once. The warning
    // lasts 6 seconds, from 10 to 16.
    const fs::path path = dir() / "no such folder" / "menu.png";
    app().last_dir = path.parent_path().string();
    write_export_file(app(), path, Bytes{1, 2, 3}, 10.0);
    ASSERT_TRUE(app().toast);
    EXPECT_EQ(app().toast->text, tr(Lang::En, TextKey::CouldNotSave));
    EXPECT_EQ(app().toast->kind, ToastKind::Warning);
    EXPECT_DOUBLE_EQ(app().toast->expires_at, 16.0);
    EXPECT_EQ(log_.messages("Zemlitra::app", spdlog::level::err),
              std::vector<std::string>{"write " + path.string() + ": No such file or directory"});
    EXPECT_FALSE(saved_library(dir())) << "the library is not saved";
}

// In a child process whose files may not grow past 4 KiB, a write of a
// larger export over an earlier one fails half-way.
TEST_F(Export, AWriteThatFailsHalfWayLeavesTheEarlierFileWhole) {
    const fs::path path = dir() / "menu.png";
    const std::string earlier = "the earlier export, whole";
    testing::write_file(path, earlier);
    // The size limit applies to a whole process, so it is set in a child and the other tests keep
    // writing freely.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past the limit returns an error instead of killing the
        // child. The export of 1 MiB is 256 times the limit of 4096 bytes.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        write_export_file(app(), path, Bytes(1 << 20, 0xAB), 10.0);
        // A failed expectation in the child would not reach the parent, so the outcome travels as
        // the exit status. Leaving by _exit skips destructors and exit handlers, so the child does
        // not clean up what the parent still has to check.
        const bool reported =
            app().toast && app().toast->text == tr(Lang::En, TextKey::CouldNotSave);
        ::_exit(reported ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit status has a meaning only if the child ended by itself and not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child saw the failure";
    EXPECT_EQ(testing::read_file(path), earlier);
    // The new content is first written to a file beside the target whose name starts with a dot
    // and the target's name. None may remain after the failure.
    for (const auto& entry : fs::directory_iterator(dir())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with(".menu.png"))
            << "the temporary file is removed: " << entry.path();
    }
}

TEST_F(Export, SavePngWritesTheCodeAt1200PixelsWhereTheDialogSaid) {
    // Given without an extension, so the button's own path must add ".png".
    platform().save_answer = dir() / "front door";
    ASSERT_TRUE(click("Save PNG"));
    const auto picture = decode_image_bytes(testing::read_bytes(dir() / "front door.png"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 1200u);
    EXPECT_EQ(picture->height, 1200u);
    EXPECT_EQ(platform().save_requests.at(0).filter.name, "PNG");
    EXPECT_EQ(app().toast->text, "Saved · front door.png");
}

TEST_F(Export, SavingOverAnExportKeepsItsPermissionsAndRemovesItsLeftoversOnly) {
    const fs::path path = dir() / "wifi.png";
    testing::write_file(path, "the earlier export");
    // Owner-only rights, which the replacement must take over from the file it replaces.
    fs::permissions(path, fs::perms(0600));
    // A leftover is a dot, the file's name, a dot and six characters. The two others miss this
    // narrowly, one by belonging to menu.png and one by ending in five characters, so they must
    // stay.
    const fs::path leftover = dir() / ".wifi.png.Q7xk2M";
    const fs::path others[] = {dir() / ".menu.png.Q7xk2M", dir() / ".wifi.png.Q7xk2"};
    for (const fs::path& planted : {leftover, others[0], others[1]})
        testing::write_file(planted, "cut off");

    platform().save_answer = path;
    ASSERT_TRUE(click("Save PNG"));
    EXPECT_TRUE(decode_image_bytes(testing::read_bytes(path)));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0600));
    EXPECT_FALSE(fs::exists(leftover));
    for (const fs::path& other : others)
        EXPECT_EQ(testing::read_file(other), "cut off") << other;
}

TEST_F(Export, SvgAndEpsUseThePreviewsSymbol) {
    // One answer serves both buttons, which add their own extensions. Requests are not cleared in
    // between, so the EPS one is at index 1.
    platform().save_answer = dir() / "menu";
    ASSERT_TRUE(click("Save SVG"));
    EXPECT_EQ(platform().save_requests.at(0).default_name, "qr-shop-example-menu.svg");
    EXPECT_NE(testing::read_file(dir() / "menu.svg").find("<svg"), std::string::npos);

    ASSERT_TRUE(click("Save EPS"));
    EXPECT_EQ(platform().save_requests.at(1).default_name, "qr-shop-example-menu.eps");
    const std::string eps = testing::read_file(dir() / "menu.eps");
    EXPECT_TRUE(eps.starts_with("%!PS-Adobe")) << eps.substr(0, 20);

    // Changes the design without running a frame, then saves directly. The file must match the
    // earlier one byte for byte.
    app().design.logo_png = Bytes{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    app().toast.reset();
    save_eps(app(), later());
    EXPECT_EQ(testing::read_file(dir() / "menu.eps"), eps)
        << "a logo that does not decode is left out without a message";
    EXPECT_EQ(app().toast->kind, ToastKind::Success);
}

// Four bytes per pixel and no padding at the row ends, so the buffer is exactly 2,560,000 bytes.
TEST_F(Export, CopyImagePutsAn800PixelPictureOnTheClipboard) {
    ASSERT_TRUE(click("Copy image"));
    ASSERT_TRUE(platform().clipboard);
    EXPECT_EQ(platform().clipboard->width, 800u);
    EXPECT_EQ(platform().clipboard->height, 800u);
    EXPECT_EQ(platform().clipboard->format, PixelFormat::Rgba8);
    EXPECT_EQ(platform().clipboard->pixels.size(), 800u * 800u * 4u);
    ASSERT_TRUE(app().toast);
    EXPECT_EQ(app().toast->text, tr(Lang::En, TextKey::Copied));
    EXPECT_EQ(app().toast->kind, ToastKind::Success);
}

// Shares the message of a failed file write, but is logged as a warning and not as an error.
TEST_F(Export, AClipboardThatFailsIsReportedAndLogged) {
    platform().clipboard_fails = true;
    copy_image_to_clipboard(app(), 10.0);
    ASSERT_TRUE(app().toast);
    EXPECT_EQ(app().toast->text, tr(Lang::En, TextKey::CouldNotSave));
    EXPECT_EQ(app().toast->kind, ToastKind::Warning);
    EXPECT_DOUBLE_EQ(app().toast->expires_at, 16.0);
    const auto warnings = log_.messages("Zemlitra::app", spdlog::level::warn);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].starts_with("clipboard: ")) << warnings[0];
}

TEST_F(Export, ADesignThatDoesNotRenderExportsNothing) {
    // A link without an address is a payload that cannot be rendered; the frame brings the preview
    // up to date with it.
    app().design.payload = Link{};
    next_frame();
    EXPECT_FALSE(render_current(app(), 800));
    // All three return before asking for a path or touching the clipboard, and without a message.
    save_png(app(), later());
    copy_image_to_clipboard(app(), later());
    save_svg(app(), later());
    EXPECT_TRUE(platform().save_requests.empty());
    EXPECT_FALSE(platform().clipboard);
    EXPECT_FALSE(app().toast);
}

}  // namespace
}  // namespace zemlitra
