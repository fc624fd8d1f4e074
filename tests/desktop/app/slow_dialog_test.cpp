// A person who takes their time in a file dialog still sees the message that
// follows it for its whole duration: the toast counts from the moment the
// dialog returned, not from the frame that opened it.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/make/export.hpp"
#include "app/shell/texts.hpp"
#include "app/tabs.hpp"
#include "desktop/headless_app.hpp"
#include "desktop/scoped_env.hpp"
#include "support/files.hpp"
#include "support/temp_dir.hpp"

namespace zemlitra {
namespace {

namespace fs = std::filesystem;
using testing::HeadlessApp;

constexpr double kInDialog = 8.0;

// The steps of one road through a dialog.
struct Road {
    const char* name;
    // Sets the tab, the content and the dialog's answer; `files` is a
    // writable folder for pictures, lists and outputs.
    std::function<void(App&, testing::FakePlatform&, const fs::path& files)> prepare;
    std::vector<Key> keys;  // pressed with Ctrl; none: the text is clicked
    TextKey clicked = TextKey::Open;
    std::string toast;  // English
    double lasts;
};

void make_link(App& app) {
    app.design.payload = Link{"https://example.com/menu"};
}

fs::path broken_picture(const fs::path& files) {
    const fs::path path = files / "broken.png";
    testing::write_file(path, std::string_view("\x89PNG but not really"));
    return path;
}

// A folder that nobody can write into: a regular file stands in its place.
fs::path unwritable(const fs::path& files, const char* name) {
    testing::write_file(files / "not-a-folder", std::string_view("x"));
    return files / "not-a-folder" / name;
}

std::string text(TextKey key) {
    return std::string(tr(Lang::En, key));
}

const Road kRoads[] = {
    {"Save PNG into a folder that cannot be written",
     [](App& app, testing::FakePlatform& platform, const fs::path& files) {
         make_link(app);
         platform.save_answer = unwritable(files, "menu.png");
     },
     {Key::S},
     TextKey::Open,
     text(TextKey::CouldNotSave),
     6.0},
    {"Save PNG",
     [](App& app, testing::FakePlatform& platform, const fs::path& files) {
         make_link(app);
         platform.save_answer = files / "menu.png";
     },
     {Key::S},
     TextKey::Open,
     "Saved \xC2\xB7 menu.png",
     2.5},
    {"a broken logo",
     [](App& app, testing::FakePlatform& platform, const fs::path& files) {
         platform.open_answer = broken_picture(files);
         app.tab = Tab::Make;
     },
     {Key::O},
     TextKey::Open,
     text(TextKey::BadPicture),
     6.0},
    {"a broken picture to scan",
     [](App& app, testing::FakePlatform& platform, const fs::path& files) {
         platform.open_answer = broken_picture(files);
         app.tab = Tab::Scan;
     },
     {Key::O},
     TextKey::Open,
     text(TextKey::BadPicture),
     6.0},
    {"a batch file that is gone",
     [](App& app, testing::FakePlatform& platform, const fs::path& files) {
         platform.open_answer = files / "gone.csv";
         app.tab = Tab::Batch;
     },
     {Key::O},
     TextKey::Open,
     text(TextKey::CannotUseFile),
     6.0},
    {"the print sheet into a folder that cannot be written",
     [](App& app, testing::FakePlatform& platform, const fs::path& files) {
         make_link(app);
         platform.save_answer = unwritable(files, "sign.pdf");
         app.tab = Tab::Print;
     },
     {Key::S},
     TextKey::Open,
     text(TextKey::CouldNotSave),
     6.0},
    {"a batch whose library cannot be written",
     [](App& app, testing::FakePlatform& platform, const fs::path& files) {
         app.batch_input = "Menu,https://example.com/menu\n";
         platform.save_answer = files / "tables.zip";
         app.tab = Tab::Batch;
         // The data folder becomes a file, so the library cannot be saved.
         fs::remove_all(app.store.data_dir());
         testing::write_file(app.store.data_dir(), std::string_view("x"));
     },
     {},
     TextKey::SaveZip,
     text(TextKey::CouldNotSave),
     6.0},
};

TEST(SlowDialog, TheToastAfterItCountsFromTheMomentItClosed) {
    const testing::ScopedEnv lang{{"LANG", "en_US.UTF-8"}};
    for (const Road& road : kRoads) {
        SCOPED_TRACE(road.name);
        testing::TempDir temp;
        const fs::path files = temp.path() / "files";
        fs::create_directories(files);
        HeadlessApp headless(temp.path() / "data");
        headless.frame_at(0.0);
        headless.frame_at(1.0);
        road.prepare(headless.app(), headless.platform, files);
        headless.frame_at(1.1);
        headless.frame_at(1.2);

        headless.platform.dialog_seconds = kInDialog;
        const double pressed = 2.0;
        if (road.keys.empty()) {
            ASSERT_TRUE(headless.click_text(tr(Lang::En, road.clicked), pressed));
        } else {
            headless.press_keys(road.keys, true, false, pressed);
        }
        ASSERT_EQ(headless.platform.open_requests.size() + headless.platform.save_requests.size(),
                  1u);

        // A click acts when the button is let go, in the frame after the press.
        const double opened = road.keys.empty() ? pressed + 0.05 : pressed;
        // The first frame after the dialog comes as long after as it lasted.
        const double closed = opened + kInDialog;
        headless.frame_at(closed + 0.1);
        ASSERT_TRUE(headless.app().toast);
        EXPECT_EQ(headless.app().toast->text, road.toast);
        EXPECT_NEAR(headless.app().toast->expires_at, closed + road.lasts, 0.01);
        EXPECT_NE(headless.drawn_text().find(testing::without_spaces(road.toast)),
                  std::string::npos);
        headless.frame_at(closed + road.lasts - 0.1);
        EXPECT_TRUE(headless.app().toast) << "gone before its time";
        headless.frame_at(closed + road.lasts + 0.1);
        EXPECT_FALSE(headless.app().toast);
    }
}

}  // namespace
}  // namespace zemlitra
