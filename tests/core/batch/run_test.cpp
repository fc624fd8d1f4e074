#include "zemlitra/batch_run.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/batch_work.hpp"
#include "zemlitra/content_text.hpp"

namespace zemlitra {
namespace {

BatchWork links(std::size_t count, BatchOutput output) {
    BatchWork work = testing::table_links(count, output);
    work.sheet.template_ = SheetTemplate::Stickers;
    return work;
}

// A row whose content is over the limit of one code.
BatchCode too_long_row() {
    return {"Huge", Text{std::string(MAX_PAYLOAD_BYTES + 1, 'x')}};
}

std::vector<std::size_t> progress_of(const BatchWork& work, unsigned threads) {
    std::vector<std::size_t> seen;
    const auto result = run_batch(work, threads, [&](std::size_t done) { seen.push_back(done); });
    EXPECT_TRUE(result.has_value());
    return seen;
}

TEST(BatchRun, ManyThreadsWriteTheBytesOfOneThread) {
    struct Case {
        BatchOutput output;
        SheetTemplate template_;
        std::size_t rows;
    };
    const Case cases[] = {
        {BatchOutput::Zip, SheetTemplate::Stickers, 24},
        {BatchOutput::Pdf, SheetTemplate::Stickers, 45},
        {BatchOutput::Pdf, SheetTemplate::TableTent, 7},
    };
    for (const Case& c : cases) {
        BatchWork work = links(c.rows, c.output);
        work.sheet.template_ = c.template_;
        const auto serial = run_batch(work, 1, [](std::size_t) {});
        const auto parallel = run_batch(work, 6, [](std::size_t) {});
        ASSERT_TRUE(serial.has_value() && parallel.has_value());
        EXPECT_EQ(serial->bytes, parallel->bytes) << static_cast<int>(c.template_);
        EXPECT_FALSE(serial->bytes.empty());
    }
}

TEST(BatchRun, ProgressCountsRowsInOrderByRowForZipAndByPageForPdf) {
    std::vector<std::size_t> each_row;
    for (std::size_t i = 1; i <= 13; ++i)
        each_row.push_back(i);
    EXPECT_EQ(progress_of(links(13, BatchOutput::Zip), 5), each_row);
    EXPECT_EQ(progress_of(links(41, BatchOutput::Pdf), 5), (std::vector<std::size_t>{20, 40, 41}));
}

TEST(BatchRun, FirstRowThatDoesNotRenderStopsTheRunEvenWhenLaterRowsFailToo) {
    for (const BatchOutput output : {BatchOutput::Zip, BatchOutput::Pdf}) {
        BatchWork work = links(30, output);
        work.rows[23] = too_long_row();
        work.rows[27] = too_long_row();
        std::size_t last_progress = 0;
        const auto result = run_batch(work, 6, [&](std::size_t done) { last_progress = done; });
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error().row, 23u);
        EXPECT_EQ(result.error().error, CoreError::payload(PayloadError::TooLong));
        // The page of Stickers holding row 23 (rows 20 to 29) is never finished.
        EXPECT_EQ(last_progress, output == BatchOutput::Zip ? 23u : 20u);
    }
}

TEST(BatchRun, ZipNamesTheRowsThatDoNotScanAndOnFailureOnlyThoseBeforeIt) {
    BatchWork work = links(5, BatchOutput::Zip);
    work.style.fg = Rgb{0xFF, 0xFF, 0xFF};  // white on white reads as nothing
    const auto all = run_batch(work, 3, [](std::size_t) {});
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->unscannable_rows, (std::vector<std::size_t>{0, 1, 2, 3, 4}));

    work.rows[3] = too_long_row();
    const auto failed = run_batch(work, 3, [](std::size_t) {});
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(failed.error().unscannable_rows, (std::vector<std::size_t>{0, 1, 2}));
}

TEST(BatchRun, UnreadableLogoFailsTheFirstRow) {
    BatchWork work = links(3, BatchOutput::Pdf);
    work.logo_png = Bytes{1, 2, 3};
    const auto result = run_batch(work, 2, [](std::size_t) {});
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().row, 0u);
    EXPECT_EQ(result.error().error, CoreError::bad_logo());
}

}  // namespace
}  // namespace zemlitra
