/*
 * Calls the actions behind the settings menu directly on a headless app and checks the state they
 * leave in memory. Each test gives the app a temporary folder of its own, and the successful saves
 * are confirmed by reading codes.json back from it. The time in the Frame is set by hand, so time
 * stamps and expiry times can be compared exactly.
 */
#include <gtest/gtest.h>

#include "app/shell/texts.hpp"
#include "app/shell/top_bar.hpp"
#include "desktop/headless_app.hpp"
#include "support/files.hpp"
#include "support/temp_dir.hpp"
#include "zemlitra/library.hpp"

namespace zemlitra {
namespace {

namespace fs = std::filesystem;

// A file that cannot be parsed is recorded as a failure, and an empty library is returned so that
// the caller can go on.
Library read_library(const fs::path& file) {
    auto library = deserialize_library(testing::read_file(file));
    EXPECT_TRUE(library) << file;
    return library ? *library : Library{};
}

TEST(SettingsMenu, LanguageEntryRefillsTheSheetMarksItAndSaves) {
    testing::TempDir dir;
    testing::HeadlessApp headless(dir.path());
    App& app = headless.app();
    Frame frame;
    frame.now = 12.5;
    choose_language(app, frame, Lang::Fr);
    EXPECT_EQ(app.lang, Lang::Fr);
    EXPECT_TRUE(app.sheet_dirty);
    EXPECT_EQ(app.sheet_changed_at, 12.5);
    EXPECT_EQ(app.saved_lang, Lang::Fr);
    EXPECT_EQ(read_library(dir.path() / "codes.json").lang, Lang::Fr);

    // The flag is cleared and the clock moved on to 20.0, so a second refill would show in both:
    // the flag would be set and the stamp would no longer be 12.5.
    app.sheet_dirty = false;
    app.wording_edited = true;
    frame.now = 20.0;
    choose_language(app, frame, Lang::Fr);
    EXPECT_FALSE(app.sheet_dirty) << "hand-edited wording is left alone";
    EXPECT_EQ(app.sheet_changed_at, 12.5);
}

TEST(SettingsMenu, LookEntryAsksForTheLookAgainAndSaves) {
    testing::TempDir dir;
    testing::HeadlessApp headless(dir.path());
    App& app = headless.app();
    // The look chosen below is the one already applied, and it must still be reset to None.
    app.dark_applied = AppliedLook::Dark;
    Frame frame;
    choose_look(app, frame, Theme::Dark);
    EXPECT_EQ(app.theme, Theme::Dark);
    EXPECT_EQ(app.dark_applied, AppliedLook::None);
    EXPECT_EQ(read_library(dir.path() / "codes.json").theme, Theme::Dark);
}

TEST(SettingsMenu, FailedSaveKeepsTheChangeAndShowsTheWarningToast) {
    testing::TempDir dir;
    const fs::path blocked = dir.path() / "blocked";
    // No folder can be created where a regular file stands, so the save is bound to fail.
    testing::write_file(blocked, "a file where the data folder should be");
    testing::HeadlessApp headless(blocked);
    App& app = headless.app();
    Frame frame;
    frame.now = 3.0;
    choose_language(app, frame, Lang::De);
    EXPECT_EQ(app.lang, Lang::De);
    ASSERT_TRUE(app.toast);
    // The warning is already in the language just chosen, although that choice could not be saved.
    EXPECT_EQ(app.toast->text, tr(Lang::De, TextKey::CouldNotSave));
    EXPECT_EQ(app.toast->kind, ToastKind::Warning);
    // The toast lasts 6 from the time of the frame: 3.0 + 6.0 = 9.0.
    EXPECT_DOUBLE_EQ(app.toast->expires_at, 9.0);
}

}  // namespace
}  // namespace zemlitra
