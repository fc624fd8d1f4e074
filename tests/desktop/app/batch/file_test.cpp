/*
 * Checks how open_batch_file brings a file chosen in the fake platform's dialog into the batch
 * input. open sets the dialog's answer and makes the call at the fixed time kNow. A good file
 * fills batch_input and switches to the Batch tab; a refused one leaves both alone and shows a
 * warning. Tests of a refusal first put "kept" into batch_input, because expect_cannot_use looks
 * for that word.
 */
#include <gtest/gtest.h>

#include "app/tabs.hpp"
#include "desktop/app_fixture.hpp"
#include "desktop/log_capture.hpp"
#include "desktop/special_files.hpp"
#include "support/files.hpp"

namespace zemlitra {
namespace {

constexpr double kNow = 3.0;
// The largest size still accepted, 5242880 bytes; one byte more is refused.
constexpr std::size_t kFiveMiB = 5 * 1024 * 1024;

class OpenBatchFile : public testing::AppTest {
  protected:
    void open(const std::filesystem::path& path) {
        platform().open_answer = path;
        open_batch_file(app(), kNow);
    }
    void expect_cannot_use() {
        ASSERT_TRUE(app().toast);
        EXPECT_EQ(app().toast->text, text(TextKey::CannotUseFile));
        EXPECT_EQ(app().toast->kind, ToastKind::Warning);
        // Warnings last 6 s, so this one expires at 9.0.
        EXPECT_DOUBLE_EQ(app().toast->expires_at, kNow + 6.0);
        EXPECT_EQ(app().batch_input, "kept");
        EXPECT_EQ(app().tab, Tab::Make);
    }
    testing::LogCapture log_;
};

TEST_F(OpenBatchFile, TheChosenFileBecomesTheBatchInputAsUtf8) {
    const auto path = temp_.path() / "rows.csv";
    // Starts with a UTF-8 byte-order mark, which is dropped. The lone byte E9 is not valid UTF-8
    // and turns into the replacement character, EF BF BD.
    testing::write_file(path, std::string("\xEF\xBB\xBFname,url\nCaf\xE9,https://a.example\n"));
    open(path);
    ASSERT_EQ(platform().open_requests.size(), 1u);
    EXPECT_EQ(platform().open_requests[0], (FileFilter{"CSV / text", {"csv", "tsv", "txt"}}));
    EXPECT_EQ(app().batch_input, "name,url\nCaf\xEF\xBF\xBD,https://a.example\n")
        << "the byte-order mark belongs to the file";
    next_frame();
    EXPECT_TRUE(drawn("name,url"));
    // A mark left in the text would be drawn as an unknown character before the first column name.
    EXPECT_FALSE(drawn("\xEF\xBF\xBDname"));
    EXPECT_EQ(app().tab, Tab::Batch);
    EXPECT_FALSE(app().toast);

    const auto exactly = temp_.path() / "exactly.txt";
    testing::write_file(exactly, std::string(kFiveMiB, 'a'));
    open(exactly);
    EXPECT_EQ(app().batch_input.size(), kFiveMiB);
    EXPECT_TRUE(log_.records().empty());
}

TEST_F(OpenBatchFile, AFileOverFiveMiBIsNotReadAndGivesAToast) {
    app().batch_input = "kept";
    const auto path = temp_.path() / "big.csv";
    testing::write_file(path, std::string(kFiveMiB + 1, 'a'));
    open(path);
    expect_cannot_use();
    // A file that is too large is the user's matter and leaves no log line, unlike one that cannot
    // be read.
    EXPECT_TRUE(log_.records().empty());
}

TEST_F(OpenBatchFile, AnUnreadableFileIsLoggedAndGivesAToast) {
    app().batch_input = "kept";
    const auto path = temp_.path() / "missing.csv";
    open(path);
    expect_cannot_use();
    ASSERT_EQ(log_.records().size(), 1u);
    EXPECT_EQ(log_.records()[0].target, "Zemlitra::app::batch");
    EXPECT_EQ(log_.records()[0].level, spdlog::level::warn);
    // The plain system text, without the "(os error 2)" that failed batch runs add.
    EXPECT_EQ(log_.records()[0].message, "open " + path.string() + ": No such file or directory");
}

TEST_F(OpenBatchFile, WhatIsNotARegularFileIsRefusedAtOnceLoggedAndGivesAToast) {
    const testing::ReadAlarm alarm;
    for (const auto& path : testing::special_files(temp_.path(), "csv")) {
        // Input and toast are set back for every file; otherwise the toast of the file before
        // would pass the check for this one.
        app().batch_input = "kept";
        app().toast.reset();
        open(path);
        expect_cannot_use();
        EXPECT_TRUE(log_.logged("Zemlitra::app::batch", spdlog::level::warn,
                                "open " + path.string() + ": Not a regular file"))
            << path;
    }
}

TEST_F(OpenBatchFile, ACancelledDialogChangesNothing) {
    app().batch_input = "kept";
    // Called without open, so the dialog has no answer and counts as cancelled.
    open_batch_file(app(), kNow);
    EXPECT_EQ(app().batch_input, "kept");
    EXPECT_FALSE(app().toast);
    EXPECT_EQ(app().tab, Tab::Make);
}

}  // namespace
}  // namespace zemlitra
