/*
 * Drives a whole App through HeadlessApp on made-up clock values and checks its start state,
 * splash, language, toasts, print preview delay and look. What the App reads at its start, such as
 * LANG and the library files, has to be in place before the HeadlessApp is built. Time is the
 * number of seconds passed to frame_at, so nothing here sleeps; the returned Frame tells through
 * repaint_after when the next frame is wanted. The first frame starts the splash, so tests that
 * look at the normal window draw one frame at 0.0 and a later one at kAfterSplash. Drawn text is
 * compared with its spaces removed.
 */
#include "app/app.hpp"

#include <gtest/gtest.h>

#include "app/shell/texts.hpp"
#include "app/shell/theme.hpp"
#include "desktop/headless_app.hpp"
#include "desktop/scoped_env.hpp"
#include "support/files.hpp"
#include "support/temp_dir.hpp"
#include "zemlitra/library.hpp"

namespace zemlitra {
namespace {

namespace fs = std::filesystem;
using testing::HeadlessApp;
using testing::ScopedEnv;
using testing::without_spaces;
using testing::write_file;

// A fresh data folder and a chosen LANG for one test.
class AppTest : public ::testing::Test {
  protected:
    // Past the splash, so that the normal window is drawn.
    static constexpr double kAfterSplash = 1.0;

    // Set before the test body runs, so that the language does not depend on the machine. A test
    // can put a ScopedEnv of its own on top.
    ScopedEnv lang_{{"LANG", "en_US.UTF-8"}};
    testing::TempDir temp_;
    // Must stay below temp_: members are initialised in the order of their declaration, and this
    // one reads the folder's path.
    fs::path dir_ = temp_.path();
};

TEST_F(AppTest, SplashShowsUntilSevenTenthsOfASecondAfterTheFirstFrame) {
    HeadlessApp headless(dir_);
    // Not zero, so that the test shows the splash is measured from the first frame and not from
    // the zero of the clock.
    const double first = 5.0;
    headless.frame_at(first);
    EXPECT_EQ(headless.app().started_at, first);
    const std::string ready = without_spaces(tr(Lang::En, TextKey::GettingReady));

    // 0.69 s in, the splash still stands and asks for the next frame at once.
    Frame splash = headless.frame_at(first + 0.69);
    EXPECT_NE(headless.drawn_text().find(ready), std::string::npos);
    EXPECT_EQ(headless.drawn_text().find("Print"), std::string::npos);
    EXPECT_EQ(splash.repaint_after, 0.0);

    // The limit itself belongs to the window: at exactly 0.7 s the splash is gone.
    headless.frame_at(first + 0.7);
    EXPECT_EQ(headless.drawn_text().find(ready), std::string::npos);
    EXPECT_NE(headless.drawn_text().find("Print"), std::string::npos);
}

TEST_F(AppTest, GermanEnvironmentDrawsGermanTabLabels) {
    const ScopedEnv german{{"LANG", "de_DE.UTF-8"}};
    HeadlessApp headless(dir_);
    EXPECT_EQ(headless.app().lang, Lang::De);
    headless.frame_at(0.0);
    headless.frame_at(kAfterSplash);
    const std::string drawn = headless.drawn_text();
    // Each search begins where the label before was found, so the labels must also be drawn in
    // this order.
    std::size_t from = 0;
    for (const char* label :
         {"Erstellen", "Drucken", "Stapel", "Scannen", "MeineCodes", "Einstellungen"}) {
        const std::size_t at = drawn.find(label, from);
        EXPECT_NE(at, std::string::npos) << label << " in " << drawn;
        // A missing label leaves the place unchanged, so the labels after it are still looked for
        // and reported on their own.
        from = at == std::string::npos ? from : at;
    }
}

TEST_F(AppTest, SavedLanguageWinsOverTheEnvironment) {
    const ScopedEnv german{{"LANG", "de_DE.UTF-8"}};
    Library library;
    library.schema = 1;
    library.lang = Lang::Es;
    write_file(dir_ / "codes.json", serialize_library_pretty(library).value());
    HeadlessApp headless(dir_);
    EXPECT_EQ(headless.app().lang, Lang::Es);
    // lang is the language in use, saved_lang the one from the library; the second stays empty
    // when LANG alone decides.
    EXPECT_EQ(headless.app().saved_lang, Lang::Es);
}

TEST_F(AppTest, DamagedLibraryWithGoodBackupStartsFromTheBackupWithAStickyNotice) {
    Library library;
    library.schema = 1;
    Design design;
    design.name = "Front door";
    design.payload = Link{"https://shop.example/menu"};
    library.codes.push_back(design);
    write_file(dir_ / "codes.json.bak", serialize_library_pretty(library).value());
    // The JSON breaks off inside the array, so it cannot be parsed and the backup has to serve.
    write_file(dir_ / "codes.json", "{\"schema\": 1, \"codes\": [");

    HeadlessApp headless(dir_);
    App& app = headless.app();
    ASSERT_EQ(app.codes.size(), 1u);
    EXPECT_EQ(app.codes[0], design);
    ASSERT_TRUE(app.toast);
    EXPECT_EQ(app.toast->text, "Restored your codes from the backup copy.");
    EXPECT_EQ(app.toast->kind, ToastKind::Warning);
    EXPECT_EQ(app.toast->expires_at, kStickyToast);

    headless.frame_at(0.0);
    headless.frame_at(kAfterSplash);
    // Far beyond the 2.5 and 6 seconds that timed toasts last.
    const Frame late = headless.frame_at(100000.0);
    EXPECT_TRUE(app.toast);
    EXPECT_NE(headless.drawn_text().find("Restoredyourcodes"), std::string::npos);
    EXPECT_FALSE(late.repaint_after) << "a sticky notice needs no timed repaint";
}

TEST_F(AppTest, TimedToastDisappearsOnTheFirstFrameAfterItsExpiry) {
    HeadlessApp headless(dir_);
    headless.frame_at(0.0);
    headless.frame_at(kAfterSplash);
    App& app = headless.app();
    app.show_toast("Saved · menu.png", ToastKind::Success, 2.0);
    // A success lasts 2.5 s: shown at 2.0, it expires at 4.5. The warning below lasts 6 s, hence
    // 8.0.
    EXPECT_DOUBLE_EQ(app.toast->expires_at, 4.5);
    app.show_toast("Couldn't save", ToastKind::Warning, 2.0);
    EXPECT_DOUBLE_EQ(app.toast->expires_at, 8.0) << "a new toast replaces the one shown";
    // Replacing works towards an earlier expiry too: the end goes back from 8.0 to 4.5.
    app.show_toast("Saved · menu.png", ToastKind::Success, 2.0);

    const Frame appearing = headless.frame_at(4.4);
    EXPECT_EQ(appearing.repaint_after, 0.0) << "drawn again at once after being measured";
    // The moment of expiry still shows the toast; it goes on the first frame with a later time,
    // here 4.51.
    const Frame shown = headless.frame_at(4.5);
    EXPECT_TRUE(app.toast);
    EXPECT_NE(headless.drawn_text().find("menu.png"), std::string::npos);
    EXPECT_EQ(shown.repaint_after, 0.25);

    headless.frame_at(4.51);
    EXPECT_FALSE(app.toast);
    EXPECT_EQ(headless.drawn_text().find("menu.png"), std::string::npos);
}

TEST_F(AppTest, PrintPreviewWaitsAQuarterSecondAfterTheLastChangeMark) {
    HeadlessApp headless(dir_);
    headless.frame_at(0.0);
    App& app = headless.app();
    double t = kAfterSplash;
    // Five edits at 1.0, 1.05 and so on to 1.2. The steps are shorter than the quarter-second
    // wait, so each edit starts the wait again and the sheet stays dirty.
    for (int edit = 0; edit < 5; ++edit, t += 0.05) {
        app.sheet_dirty = true;
        app.sheet_changed_at = t;
        const Frame frame = headless.frame_at(t);
        EXPECT_TRUE(app.sheet_dirty);
        // A little more than the 0.25 s wait, so that the frame asked for comes when the wait is
        // surely over.
        EXPECT_EQ(frame.repaint_after, 0.26);
    }
    // The loop adds 0.05 once more after its last edit, which leaves t at 1.25 while that edit was
    // at 1.2.
    const double last_edit = t - 0.05;
    headless.frame_at(last_edit + 0.249);
    EXPECT_TRUE(app.sheet_dirty);
    const Frame settled = headless.frame_at(last_edit + 0.25);
    // The mark is cleared even though no sheet came out, and no further repaint is asked for.
    EXPECT_FALSE(app.sheet_dirty);
    EXPECT_FALSE(settled.repaint_after);
    EXPECT_FALSE(app.sheet_texture) << "no sheet without a rendered design";
    EXPECT_FALSE(app.sheet_preview_key);
}

TEST_F(AppTest, AppearanceFollowsTheChoiceAndTheSystem) {
    HeadlessApp headless(dir_);
    App& app = headless.app();
    EXPECT_FALSE(dark_mode()) << "construction applies light visuals";
    // The look applied at construction is not recorded, so the first frame applies one whatever it
    // resolves to.
    EXPECT_EQ(app.dark_applied, AppliedLook::None);
    headless.frame_at(0.0);

    struct Case {
        Theme theme;
        SystemTheme system;
        bool dark;
    };
    // An unknown system theme counts as light, and an explicit Light or Dark wins over the
    // opposite system theme.
    for (const Case& c : {Case{Theme::System, SystemTheme::Unknown, false},
                          Case{Theme::System, SystemTheme::Dark, true},
                          Case{Theme::System, SystemTheme::Light, false},
                          Case{Theme::Light, SystemTheme::Dark, false},
                          Case{Theme::Dark, SystemTheme::Light, true}}) {
        app.theme = c.theme;
        // Makes the frame apply the look again even where it equals the one before, as with the
        // two light cases in a row.
        app.dark_applied = AppliedLook::None;
        headless.platform.theme = c.system;
        headless.frame_at(kAfterSplash);
        EXPECT_EQ(dark_mode(), c.dark);
        EXPECT_EQ(app.dark_applied, c.dark ? AppliedLook::Dark : AppliedLook::Light);
        // Checks the ImGui style itself, so that the recorded look and the colours really drawn
        // with cannot drift apart.
        const ImVec4 text = ImGui::GetStyle().Colors[ImGuiCol_Text];
        EXPECT_EQ(text.x, body_text_color().x);
    }
}

TEST_F(AppTest, SystemLookIsOnlyReappliedAfterTheMenuResetsIt) {
    HeadlessApp headless(dir_);
    App& app = headless.app();
    headless.frame_at(0.0);
    headless.frame_at(kAfterSplash);
    EXPECT_FALSE(dark_mode());
    // dark_applied is left alone here: the changed answer of the platform has to be enough.
    headless.platform.theme = SystemTheme::Dark;
    headless.frame_at(kAfterSplash + 1.0);
    EXPECT_TRUE(dark_mode()) << "System follows the desktop as it changes";

    apply_theme(false);  // someone else's look, not recorded in dark_applied
    headless.frame_at(kAfterSplash + 2.0);
    EXPECT_FALSE(dark_mode()) << "the resolved look did not change, so nothing is applied";
    app.dark_applied = AppliedLook::None;
    headless.frame_at(kAfterSplash + 3.0);
    EXPECT_TRUE(dark_mode());
}

TEST_F(AppTest, StartsWithTheDocumentedDefaults) {
    HeadlessApp headless(dir_);
    const App& app = headless.app();
    EXPECT_EQ(app.tab, Tab::Make);
    EXPECT_EQ(app.design, App::default_design());
    EXPECT_EQ(app.design.style.fg, (Rgb{0x1B, 0x16, 0x3A}));
    EXPECT_TRUE(std::holds_alternative<Link>(app.design.payload));
    EXPECT_EQ(app.theme, Theme::System);
    EXPECT_FALSE(app.saved_lang);
    EXPECT_TRUE(app.icon_texture);
    EXPECT_EQ(app.icon_texture->size().x, 256.0f);
    // No frame has been drawn yet, and -1 stands for that.
    EXPECT_EQ(app.started_at, -1.0);
}

}  // namespace
}  // namespace zemlitra
