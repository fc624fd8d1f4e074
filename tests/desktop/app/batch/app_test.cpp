// Whole batch runs started from the Batch tab of a headless App: the save
// dialog of the fake platform, the worker, the polling, the file.

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/app.hpp"
#include "app/shell/texts.hpp"
#include "app/tabs.hpp"
#include "desktop/app/batch/fixture.hpp"
#include "desktop/log_capture.hpp"
#include "support/batch_work.hpp"
#include "support/command.hpp"
#include "support/files.hpp"
#include "zemlitra/content_text.hpp"
#include "zemlitra/render.hpp"
#include "zemlitra/sheet.hpp"

namespace zemlitra {
namespace {

namespace fs = std::filesystem;
using spdlog::level::err;
using spdlog::level::info;
using testing::table_rows;

constexpr std::string_view kBatchTarget = "Zemlitra::app::batch";

// The page rasters of a PDF of full-page pictures, inflated.
std::vector<PageImage> pdf_pages(const Bytes& pdf) {
    // A view with an explicit length, since the PDF holds binary data in which a zero byte must
    // not end the search.
    const std::string_view text(reinterpret_cast<const char*>(pdf.data()), pdf.size());
    std::vector<PageImage> pages;
    // Finds the pictures in file order. Width, height and length are searched from the Subtype
    // onwards, so they have to follow it in the picture's dictionary.
    for (std::size_t at = text.find("/Subtype /Image"); at != std::string_view::npos;
         at = text.find("/Subtype /Image", at + 1)) {
        PageImage page;
        // 7 is the length of "/Width ". The slice may run into the next key, because stoul stops
        // at the first character that is no digit: "1240 /He" gives 1240.
        page.width = std::stoul(std::string(text.substr(text.find("/Width ", at) + 7, 8)));
        page.height = std::stoul(std::string(text.substr(text.find("/Height ", at) + 8, 8)));
        const std::size_t length =
            std::stoul(std::string(text.substr(text.find("/Length ", at) + 8, 12)));
        // The first "stream" and line break after the dictionary starts the data; the one in
        // "endstream" comes later.
        const std::size_t data = text.find("stream\n", at) + 7;
        // Three bytes a pixel. uncompress takes the room in the buffer from size and fails if the
        // inflated data needs more, so the buffer gets its full size first.
        page.pixels.resize(std::size_t{page.width} * page.height * 3);
        uLongf size = page.pixels.size();
        EXPECT_EQ(uncompress(page.pixels.data(), &size, pdf.data() + data, length), Z_OK);
        pages.push_back(std::move(page));
    }
    return pages;
}

// Runs real batches with a real worker. The end of a run is noticed in a frame, so a test has to
// keep drawing frames for batch_job to become empty.
class BatchApp : public testing::BatchTest {
  protected:
    // Starts a run into the file and lets frames pass until it ended.
    void run_into(const fs::path& path, BatchOutput output) {
        // The answer must be there before start_batch, which asks the dialog at once; without one
        // the dialog counts as cancelled.
        headless_.platform.save_answer = path;
        start_batch(app(), output, now_);
        ASSERT_TRUE(app().batch_job.has_value());
        wait_for_end();
    }

    void wait_for_end() {
        // The worker needs real time, so the deadline uses the real clock, while the App's clock
        // moves 0.1 s for every 20 ms slept. The loop stops with the frame that ends the run, so a
        // toast shown by that frame is still up.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (app().batch_job && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            headless_.frame_at(now_ += 0.1);
        }
        ASSERT_FALSE(app().batch_job.has_value()) << "the run did not end";
    }

    void click_text(std::string_view text) {
        ASSERT_TRUE(headless_.click_text(text, now_ += 0.1)) << text;
        now_ += 0.05;
    }

    // A code of a row as the run renders it for a sheet.
    Bitmap sheet_code(const std::string& url, const Sheet& sheet) const {
        // Apart from the link this is a fresh Design, so the picture matches runs whose codes keep
        // that style. The size in pixels comes from template and paper, so both must be set in the
        // sheet beforehand.
        Design design;
        design.payload = Link{url};
        return render_design(design, sheet_code_px(sheet.template_, sheet.paper))->image;
    }

    // Built after the BatchTest part, so the records do not include what the App logs while it
    // starts and draws its first frame.
    testing::LogCapture log_;
};

TEST_F(BatchApp, OutputButtonsAskForTheirFileOnlyWithAValidRow) {
    // The one row has no valid address, which leaves nothing to save, so neither button may open a
    // dialog.
    enter("name,email\nAnn,not-an-address\n");
    click_text(tr(Lang::En, TextKey::SaveZip));
    click_text(tr(Lang::En, TextKey::PrintSheetsPdf));
    EXPECT_TRUE(headless_.platform.save_requests.empty());

    // No save_answer is set, so both dialogs are cancelled. No run starts, and the first button
    // does not block the second.
    enter("Menu,https://corner-cafe.example/menu\n");
    click_text(tr(Lang::En, TextKey::SaveZip));
    click_text(tr(Lang::En, TextKey::PrintSheetsPdf));
    const auto& requests = headless_.platform.save_requests;
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].default_name, "zemlitra-batch.zip");
    EXPECT_EQ(requests[0].filter.name, "ZIP");
    EXPECT_EQ(requests[0].filter.extensions, std::vector<std::string>{"zip"});
    EXPECT_EQ(requests[1].default_name, "zemlitra-batch.pdf");
    EXPECT_EQ(requests[1].filter.name, "PDF");
}

// Threads of this process.
int thread_count() {
    // Linux tells the number of threads in the "Threads:" line; stoi skips the blank space behind
    // the 8 characters of that key.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Threads:"))
            return std::stoi(line.substr(8));
    }
    // No such line was found.
    return -1;
}

TEST_F(BatchApp, CancelledDialogLogsNothingStartsNoThreadAndLeavesNoRun) {
    enter("Menu,https://corner-cafe.example/menu\n");
    // Counted right before the start, so threads that the App or its libraries already have do not
    // matter.
    const int threads = thread_count();
    start_batch(app(), BatchOutput::Zip, now_);
    EXPECT_EQ(headless_.platform.save_requests.size(), 1u);
    EXPECT_FALSE(app().batch_job.has_value());
    EXPECT_EQ(thread_count(), threads);
    EXPECT_TRUE(log_.records().empty());
}

TEST_F(BatchApp, SavedZipIsLoggedShownAndHoldsEveryRowUnderItsName) {
    // The first name has no character that can be kept in a file name, so its files are called by
    // number alone; "Table 2" becomes 002-Table-2.
    enter("?!,https://corner-cafe.example/menu\nTable 2,https://corner-cafe.example/t/2\n");
    const fs::path path = folder_ / "tables.zip";
    run_into(path, BatchOutput::Zip);
    EXPECT_TRUE(log_.logged(kBatchTarget, info, "batch: 2 codes -> " + path.string()));
    EXPECT_TRUE(log_.logged(kBatchTarget, info, "batch saved " + path.string()));
    ASSERT_TRUE(app().toast.has_value());
    // The toast names the file alone, with a middle dot written as its UTF-8 bytes; the log has
    // the whole path.
    EXPECT_EQ(app().toast->text, "Saved \xC2\xB7 tables.zip");
    // Lists the names one to a line in the order of the archive, so the row order is checked as
    // well.
    const testing::CommandResult listing =
        testing::run_command("unzip -Z1 '" + path.string() + "'");
    EXPECT_EQ(listing.output, "001.png\n001.svg\n002-Table-2.png\n002-Table-2.svg\n");
}

TEST_F(BatchApp, PdfPagesFollowTheLayoutAndTheLastPageHoldsTheRest) {
    struct Case {
        SheetTemplate layout;
        std::size_t rows;
        std::size_t pages;
    };
    // The row counts make the page counts telling: 40 flyers on 20 pages means two a page, and 41
    // stickers do not fill their last page.
    const Case cases[] = {
        {SheetTemplate::Cards, 40, 4},
        {SheetTemplate::Flyer, 40, 20},
        {SheetTemplate::Stickers, 41, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.layout));
        enter(table_rows(c.rows));
        app().batch_template = c.layout;
        const fs::path path = folder_ / "sheets.pdf";
        run_into(path, BatchOutput::Pdf);
        const std::vector<PageImage> pages = pdf_pages(testing::read_bytes(path));
        ASSERT_EQ(pages.size(), c.pages);

        // A copy of the App's sheet, as the run uses its paper and texts too; the layout comes
        // from batch_template instead.
        Sheet sheet = app().sheet;
        sheet.template_ = c.layout;
        // Index of the first row on the last page. For the flyer it is 19 * 2 = 38, so that page
        // holds Table 39 and Table 40; names and links count from 1.
        const std::size_t last = (c.pages - 1) * codes_per_page(c.layout);
        std::vector<Bitmap> codes;
        for (std::size_t row = last; row < c.rows; ++row)
            codes.push_back(sheet_code(testing::table_url(row + 1), sheet));
        std::vector<SheetItem> items;
        for (std::size_t i = 0; i < codes.size(); ++i)
            items.push_back(
                {"Table " + std::to_string(last + i + 1), std::vector<std::string>{}, codes[i]});
        // The whole raster must be equal, so wrong names, codes or places on the page all show up
        // here.
        EXPECT_TRUE(pages.back() == render_sheet_page(sheet, items));
    }
}

TEST_F(BatchApp, WithoutNamesEveryItemShowsThePrintHeadlineAndNoDetailLines) {
    enter(table_rows(3));
    app().batch_template = SheetTemplate::Cards;
    // The rows still have names, but the run must not hand them to the sheet.
    app().batch_print_names = false;
    app().sheet.headline = "Scan for the menu";
    app().sheet.details = {"Free Wi-Fi", "Open daily"};
    const fs::path path = folder_ / "cards.pdf";
    run_into(path, BatchOutput::Pdf);

    Sheet sheet = app().sheet;
    sheet.template_ = SheetTemplate::Cards;
    std::vector<Bitmap> codes;
    for (int row = 1; row <= 3; ++row)
        codes.push_back(sheet_code(testing::table_url(row), sheet));
    // No name lets the sheet's headline take its place, while the list of details is given and
    // empty, so "Free Wi-Fi" and "Open daily" stay off the cards.
    std::vector<SheetItem> items;
    for (const Bitmap& code : codes)
        items.push_back({std::nullopt, std::vector<std::string>{}, code});
    const std::vector<PageImage> pages = pdf_pages(testing::read_bytes(path));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0] == render_sheet_page(sheet, items));
}

TEST_F(BatchApp, FailedRunWritesNoFileLogsWhyAndShowsTheWarning) {
    struct Case {
        const char* name;
        fs::path path;
        std::string logged;
    };
    const Case cases[] = {
        {"row over the limit", folder_ / "huge.zip", "batch failed: Huge: Payload(TooLong)"},
        {"unwritable path", folder_ / "missing" / "out.zip",
         "batch failed: No such file or directory (os error 2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter(table_rows(3));
        // The row is swapped after enter has parsed the input, so the run starts with it and fails
        // in the worker, not in the check before the start.
        if (c.path.filename() == "huge.zip")
            app().batch_rows[1] = {"Huge", Text{std::string(MAX_PAYLOAD_BYTES + 1, 'x')}, 2};
        run_into(c.path, BatchOutput::Zip);
        EXPECT_FALSE(fs::exists(c.path));
        // The cause goes to the log; the toast has the same general text for both cases.
        EXPECT_TRUE(log_.logged(kBatchTarget, err, c.logged));
        ASSERT_TRUE(app().toast.has_value());
        EXPECT_EQ(app().toast->text, tr(Lang::En, TextKey::CouldNotSave));
        EXPECT_EQ(app().toast->kind, ToastKind::Warning);
    }
}

TEST_F(BatchApp, SecondStartWhileARunGoesDoesNothing) {
    enter(table_rows(30));
    headless_.platform.save_answer = folder_ / "first.zip";
    start_batch(app(), BatchOutput::Zip, now_);
    ASSERT_TRUE(app().batch_job.has_value());
    // The address of the counter identifies the run: a second run would bring a counter of its
    // own.
    const BatchCounter* progress = app().batch_job->progress.get();
    headless_.platform.save_answer = folder_ / "second.zip";
    // No frame is drawn between the two starts, so batch_job is still set even if the worker is
    // already done.
    start_batch(app(), BatchOutput::Pdf, now_);
    EXPECT_EQ(app().batch_job->progress.get(), progress);
    // The second start is turned away before it opens a dialog.
    EXPECT_EQ(headless_.platform.save_requests.size(), 1u);
    wait_for_end();
    EXPECT_TRUE(fs::exists(folder_ / "first.zip"));
    EXPECT_FALSE(fs::exists(folder_ / "second.zip"));
}

}  // namespace
}  // namespace zemlitra
