/*
 * Tests the two ends of a batch run apart from each other, so that no worker thread or its timing
 * is involved. run_batch_job is called on the test's own thread: it does the work, writes the file
 * and sends the path or an error text through the job's promise, counting rows in a shared
 * counter. poll_batch is the receiving end, fed from a promise the test holds: it turns what
 * arrived into a log line and a toast and then clears batch_job.
 */
#include "app/batch/job.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "app/shell/texts.hpp"
#include "app/tabs.hpp"
#include "desktop/app/batch/fixture.hpp"
#include "desktop/log_capture.hpp"
#include "support/batch_work.hpp"
#include "support/files.hpp"
#include "support/temp_dir.hpp"
#include "zemlitra/content_text.hpp"

namespace zemlitra {
namespace {

namespace fs = std::filesystem;
using spdlog::level::err;
using spdlog::level::info;
using spdlog::level::warn;
using testing::table_links;

constexpr std::string_view kBatchTarget = "Zemlitra::app::batch";

// What a run leaves behind: the saved path or an error text, and the rows counted by its end.
struct Sent {
    BatchOutcome outcome;
    std::uint32_t progress;
};

// Runs the job on this thread and returns what it sent.
Sent run_job(BatchWork work, const fs::path& path) {
    BatchJob job{std::move(work), path, {}, std::make_shared<BatchCounter>(0)};
    // The future and the counter are taken first, because the job is moved away with its promise
    // when it runs.
    std::future<BatchOutcome> receiver = job.sender.get_future();
    const std::shared_ptr<BatchCounter> progress = job.progress;
    run_batch_job(std::move(job));
    // The job has already run, so get returns at once; a job that sent nothing would make it throw
    // instead of hang.
    return {receiver.get(), progress->load()};
}

// The order of a directory listing is not fixed, so callers compare the number of names or a
// folder with a single file.
std::vector<std::string> files_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

class BatchJobRun : public ::testing::Test {
  protected:
    testing::TempDir temp_;
    fs::path folder_ = temp_.path();
    testing::LogCapture log_;
};

TEST_F(BatchJobRun, WritesTheWholeFileAndSendsItsPath) {
    for (const BatchOutput output : {BatchOutput::Zip, BatchOutput::Pdf}) {
        const fs::path path = folder_ / (output == BatchOutput::Zip ? "tables.zip" : "tables.pdf");
        // An earlier file of that name must be replaced as a whole, with nothing of it left.
        testing::write_file(path, std::string_view("earlier"));
        const Sent sent = run_job(table_links(3, output), path);
        ASSERT_TRUE(sent.outcome.has_value());
        EXPECT_EQ(*sent.outcome, path);
        EXPECT_EQ(sent.progress, 3u);
        // The same work done a second time has to give the same bytes, so the output must not
        // depend on time or chance.
        const auto expected = run_batch(table_links(3, output), 1, [](std::size_t) {});
        EXPECT_EQ(testing::read_bytes(path), expected->bytes);
    }
    // The two saved files and nothing else: no temporary file stays behind.
    EXPECT_EQ(files_in(folder_).size(), 2u);
}

TEST_F(BatchJobRun, FailureSendsItsTextWritesNothingAndKeepsTheEarlierFile) {
    struct Case {
        const char* name;
        BatchWork work;
        fs::path path;
        std::string text;
    };
    BatchWork too_long = table_links(4, BatchOutput::Zip);
    // One byte over the limit in the third row. The error text starts with that row's label, so
    // the user can find it.
    too_long.rows[2] = {"Huge", Text{std::string(MAX_PAYLOAD_BYTES + 1, 'x')}};
    BatchWork bad_logo = table_links(2, BatchOutput::Pdf);
    // Just the beginning of a PNG signature, so decoding fails. The logo is used for every code,
    // so the first row is the one named.
    bad_logo.logo_png = Bytes{0x89, 'P', 'N', 'G'};
    // A folder that occupies the target name, for the last case.
    fs::create_directory(folder_ / "a folder");
    std::vector<Case> cases;
    cases.push_back(
        {"row over the limit", too_long, folder_ / "out.zip", "Huge: Payload(TooLong)"});
    cases.push_back({"unreadable logo", bad_logo, folder_ / "out.pdf", "Table 1: BadLogo"});
    cases.push_back({"missing folder", table_links(1, BatchOutput::Zip),
                     folder_ / "missing" / "out.zip", "No such file or directory (os error 2)"});
    cases.push_back({"a folder of that name", table_links(1, BatchOutput::Zip),
                     folder_ / "a folder", "Is a directory (os error 21)"});
    // The first two cases aim at these files, which must outlive the failed runs.
    testing::write_file(folder_ / "out.zip", std::string_view("earlier zip"));
    testing::write_file(folder_ / "out.pdf", std::string_view("earlier pdf"));
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Sent sent = run_job(std::move(c.work), c.path);
        ASSERT_FALSE(sent.outcome.has_value());
        EXPECT_EQ(sent.outcome.error(), c.text);
    }
    EXPECT_EQ(testing::read_file(folder_ / "out.zip"), "earlier zip");
    EXPECT_EQ(testing::read_file(folder_ / "out.pdf"), "earlier pdf");
    EXPECT_TRUE(fs::is_directory(folder_ / "a folder"));
    // out.zip, out.pdf and the folder; "missing" was not created and no partial file remains.
    EXPECT_EQ(files_in(folder_).size(), 3u);
}

// A write cut short (here by the file-size limit) is a failure, never a
// cut-off file reported as saved.
TEST_F(BatchJobRun, ShortWriteFailsAndKeepsTheEarlierFile) {
    const fs::path path = folder_ / "tables.zip";
    testing::write_file(path, std::string_view("earlier"));
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Only the soft limit goes down. The hard limit keeps its value, so the process may raise the
    // soft one again afterwards.
    const rlimit small{4096, limit.rlim_max};
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with error 27, which the job can report.
    const auto old_handler = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // Limit and signal handler are put back before the first check, as a failed ASSERT leaves the
    // test at once and the small limit would then hold for the tests after it.
    const Sent sent = run_job(table_links(3, BatchOutput::Zip), path);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::signal(SIGXFSZ, old_handler);
    ASSERT_FALSE(sent.outcome.has_value());
    EXPECT_EQ(sent.outcome.error(), "File too large (os error 27)");
    EXPECT_EQ(testing::read_file(path), "earlier");
    // The partly written data is cleared away as well.
    EXPECT_EQ(files_in(folder_), std::vector<std::string>{"tables.zip"});
}

TEST_F(BatchJobRun, RowsThatDoNotScanAreLoggedWithTheirLabelQuotedAndEscaped) {
    BatchWork work = table_links(4, BatchOutput::Zip);
    work.style.fg = Rgb{0xFF, 0xFF, 0xFF};  // white on white reads as nothing
    work.rows[0].label = "Say \"hi\"";
    work.rows[1].label = "back\\slash";
    work.rows[2].label = "tab\there\nnew";
    work.rows[3].label = "bell\x07 Caf\xC3\xA9";
    const Sent sent = run_job(std::move(work), folder_ / "pale.zip");
    // A failed scan check is a warning and does not stop the run.
    EXPECT_TRUE(sent.outcome.has_value());
    EXPECT_EQ(log_.messages(kBatchTarget, warn),
              (std::vector<std::string>{
                  R"(batch row "Say \"hi\"" did not pass the scan check)",
                  R"(batch row "back\\slash" did not pass the scan check)",
                  R"(batch row "tab\there\nnew" did not pass the scan check)",
                  "batch row \"bell\\u{7} Caf\xC3\xA9\" did not pass the scan check",
              }));
}

// Puts a RunningBatch straight into the App and calls poll_batch by itself, without drawing a
// frame.
class BatchPolling : public testing::BatchTest {
  protected:
    // A run of 40 rows whose sending end the test holds.
    std::promise<BatchOutcome> running() {
        std::promise<BatchOutcome> sender;
        // The future stays tied to the promise when that is moved out to the caller, who must keep
        // it for as long as the run should go on.
        app().batch_job =
            RunningBatch{sender.get_future(), std::make_shared<BatchCounter>(0), std::size_t{40}};
        return sender;
    }

    Frame poll() {
        Frame frame;
        frame.now = kNow;
        poll_batch(app(), frame);
        return frame;
    }

    static constexpr double kNow = 10.0;
    testing::LogCapture log_;
};

TEST_F(BatchPolling, WhileNothingArrivedTheRunStaysAndARepaintIsAskedIn100Ms) {
    // Kept in a variable, since a promise dropped here would close the channel and end the run.
    std::promise<BatchOutcome> sender = running();
    const Frame frame = poll();
    EXPECT_TRUE(app().batch_job.has_value());
    // Without this request the end of the run would go unnoticed until something else caused a
    // frame.
    EXPECT_EQ(frame.repaint_after, 0.1);
}

TEST_F(BatchPolling, OutcomeIsLoggedAndShownAndEndsTheRun) {
    struct Case {
        BatchOutcome outcome;
        spdlog::level::level_enum level;
        std::string line;
        Toast toast;
    };
    // With kNow at 10.0 the success expires at 12.5 and the warning at 16.0.
    const Case cases[] = {
        {fs::path("/home/ann/tables.zip"), info, "batch saved /home/ann/tables.zip",
         Toast{"Saved \xC2\xB7 tables.zip", kNow + 2.5, ToastKind::Success}},
        {unexpected(std::string("Huge: TooLong")), err, "batch failed: Huge: TooLong",
         Toast{std::string(tr(Lang::En, TextKey::CouldNotSave)), kNow + 6.0, ToastKind::Warning}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The value is set before the temporary promise is destroyed, so it stays readable through
        // the future.
        running().set_value(c.outcome);
        poll();
        EXPECT_FALSE(app().batch_job.has_value());
        EXPECT_TRUE(log_.logged(kBatchTarget, c.level, c.line));
        ASSERT_TRUE(app().toast.has_value());
        EXPECT_EQ(app().toast->text, c.toast.text);
        EXPECT_EQ(app().toast->expires_at, c.toast.expires_at);
        EXPECT_EQ(app().toast->kind, c.toast.kind);
    }
}

TEST_F(BatchPolling, ClosedChannelEndsTheRunSilently) {
    // A promise destroyed without a value leaves a broken-promise error in the future, which
    // poll_batch has to take as the end of the run.
    running();  // the sender is gone at once
    poll();
    EXPECT_FALSE(app().batch_job.has_value());
    EXPECT_FALSE(app().toast.has_value());
    EXPECT_TRUE(log_.records().empty());
}

}  // namespace
}  // namespace zemlitra
