#include "zemlitra/batch_run.hpp"

#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/parallel_pipeline.h>
#include <oneapi/tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <utility>

#include "zemlitra/pdf.hpp"
#include "zemlitra/picture.hpp"
#include "zemlitra/render.hpp"
#include "zemlitra/vector_docs.hpp"
#include "zemlitra/zip.hpp"

namespace zemlitra {

namespace {

// Rows in flight per thread in ZIP mode; each holds only its finished files.
constexpr std::size_t kRowsInFlightPerThread = 2;
// What the pages and code pictures being made at one time may take in PDF mode.
constexpr std::size_t kPdfBytesInFlight = std::size_t{256} << 20;

struct RowError {
    std::size_t row;
    CoreError error;
};

template <class Result>
struct Slot {
    std::size_t index;
    std::optional<Result> result;  // none once the run has stopped
};

// make(i) for every i below count on the arena's threads, at most `live` at
// a time; take(i, result) in order of i, one call at a time. When take
// returns false nothing more is made or taken.
template <class Result, class Make, class Take>
void in_order(std::size_t count, std::size_t live, const Make& make, const Take& take) {
    namespace tbb = oneapi::tbb;
    std::size_t next = 0;
    std::atomic<bool> stopped{false};
    const auto feed = [&](tbb::flow_control& flow) -> std::size_t {
        if (next == count || stopped.load()) {
            flow.stop();
            return 0;
        }
        return next++;
    };
    const auto work = [&](std::size_t i) {
        return Slot<Result>{i, stopped.load() ? std::nullopt : std::optional<Result>(make(i))};
    };
    const auto collect = [&](Slot<Result> slot) {
        if (!stopped.load() && slot.result && !take(slot.index, std::move(*slot.result)))
            stopped.store(true);
    };
    tbb::parallel_pipeline(
        std::max<std::size_t>(live, 1),
        tbb::make_filter<void, std::size_t>(tbb::filter_mode::serial_in_order, feed) &
            tbb::make_filter<std::size_t, Slot<Result>>(tbb::filter_mode::parallel, work) &
            tbb::make_filter<Slot<Result>, void>(tbb::filter_mode::serial_in_order, collect));
}

Expected<RenderedCode, CoreError> render_row(const BatchWork& work, std::size_t row,
                                             std::uint32_t px) {
    const Design design{"", clone_payload(work.rows[row].payload), work.style, work.logo_png};
    return render_design(design, px);
}

struct RowFiles {
    Bytes png;
    std::string svg;
    bool scans;
};

Expected<RowFiles, CoreError> row_files(const BatchWork& work, std::size_t row) {
    Expected<RenderedCode, CoreError> code = render_row(work, row, BATCH_PNG_SIZE);
    if (!code)
        return unexpected(code.error());
    return RowFiles{encode_png(code->image), render_svg(code->matrix, work.style, work.logo_png),
                    code->scan_check.kind == VerifyOutcome::Kind::Match};
}

Bytes bytes_of(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

Expected<BatchFile, BatchFailure> run_zip(const BatchWork& work, unsigned threads,
                                          const BatchProgress& progress) {
    std::vector<ZipEntry> entries;
    std::vector<std::size_t> unscannable;
    std::optional<RowError> failure;
    const auto take = [&](std::size_t row, Expected<RowFiles, CoreError> files) {
        if (!files) {
            failure = RowError{row, files.error()};
            return false;
        }
        if (!files->scans)
            unscannable.push_back(row);
        const std::string& label = work.rows[row].label;
        entries.push_back({batch_entry_file_name(row, label, "png"), std::move(files->png)});
        entries.push_back({batch_entry_file_name(row, label, "svg"), bytes_of(files->svg)});
        progress(row + 1);
        return true;
    };
    in_order<Expected<RowFiles, CoreError>>(
        work.rows.size(), std::size_t{threads} * kRowsInFlightPerThread,
        [&](std::size_t row) { return row_files(work, row); }, take);
    if (failure)
        return unexpected(BatchFailure{failure->row, failure->error, std::move(unscannable)});
    return BatchFile{write_zip_stored(entries), std::move(unscannable)};
}

// Pages made at one time: as many as the memory allowed for them holds, at
// least one and at most one per thread. A page holds its raster and its codes
// while it is drawn (a table tent also its panel, half a page), then its
// raster and a buffer of about the same size while it is compressed.
std::size_t pages_in_flight(const Sheet& sheet, unsigned threads) {
    const PageSize page = page_size(sheet.paper);
    const std::size_t raster = std::size_t{page.width} * page.height * 3;
    const std::size_t side = sheet_code_px(sheet.template_, sheet.paper);
    const std::size_t codes = codes_per_page(sheet.template_) * side * side * 4;
    const std::size_t panel = sheet.template_ == SheetTemplate::TableTent ? raster / 2 : 0;
    const std::size_t bytes = std::max(raster + panel + codes, 2 * raster);
    return std::clamp<std::size_t>(kPdfBytesInFlight / bytes, 1, threads);
}

// The rows of one page rendered side by side and placed; their codes are
// gone once it is drawn.
Expected<PageImage, RowError> sheet_page(const BatchWork& work, std::size_t first,
                                         std::size_t count) {
    const std::uint32_t px = sheet_code_px(work.sheet.template_, work.sheet.paper);
    std::vector<std::optional<Expected<RenderedCode, CoreError>>> codes(count);
    oneapi::tbb::parallel_for(std::size_t{0}, count,
                              [&](std::size_t i) { codes[i] = render_row(work, first + i, px); });
    std::vector<SheetItem> items;
    for (std::size_t i = 0; i < count; ++i) {
        const Expected<RenderedCode, CoreError>& code = *codes[i];
        if (!code)
            return unexpected(RowError{first + i, code.error()});
        std::optional<std::string> headline;
        if (work.print_names)
            headline = work.rows[first + i].label;
        items.push_back({std::move(headline), std::vector<std::string>{}, code->image});
    }
    return render_sheet_page(work.sheet, items);
}

Expected<CompressedPage, RowError> compressed_page(const BatchWork& work, std::size_t first,
                                                   std::size_t count) {
    const Expected<PageImage, RowError> page = sheet_page(work, first, count);
    if (!page)
        return unexpected(page.error());
    std::vector<CompressedPage> pages;
    deflate_rgb(pages, *page);
    return std::move(pages.front());
}

Expected<BatchFile, BatchFailure> run_pdf(const BatchWork& work, unsigned threads,
                                          const BatchProgress& progress) {
    const std::size_t rows = work.rows.size();
    const std::size_t capacity = codes_per_page(work.sheet.template_);
    const auto first_of = [&](std::size_t page) { return page * capacity; };
    const auto count_of = [&](std::size_t page) {
        return std::min(capacity, rows - first_of(page));
    };
    std::vector<CompressedPage> pages;
    std::optional<RowError> failure;
    const auto take = [&](std::size_t page, Expected<CompressedPage, RowError> compressed) {
        if (!compressed) {
            failure = compressed.error();
            return false;
        }
        pages.push_back(std::move(*compressed));
        progress(first_of(page) + count_of(page));
        return true;
    };
    in_order<Expected<CompressedPage, RowError>>(
        (rows + capacity - 1) / capacity, pages_in_flight(work.sheet, threads),
        [&](std::size_t page) { return compressed_page(work, first_of(page), count_of(page)); },
        take);
    if (failure)
        return unexpected(BatchFailure{failure->row, failure->error, {}});
    return BatchFile{write_pdf(std::move(pages), work.sheet.paper, BATCH_PDF_TITLE), {}};
}

}  // namespace

Expected<BatchFile, BatchFailure> run_batch(const BatchWork& work, unsigned threads,
                                            const BatchProgress& progress) {
    threads = std::max(threads, 1u);
    oneapi::tbb::task_arena arena(static_cast<int>(threads));
    return arena.execute([&]() -> Expected<BatchFile, BatchFailure> {
        return work.output == BatchOutput::Zip ? run_zip(work, threads, progress)
                                               : run_pdf(work, threads, progress);
    });
}

}  // namespace zemlitra
