#pragma once

// A batch run: every row of a list rendered in one look, as a ZIP of one PNG
// and one SVG file per row or as a PDF of print sheets. The rows are rendered
// on several threads; the bytes are the same whatever their number.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zemlitra/expected.hpp"
#include "zemlitra/model.hpp"
#include "zemlitra/sheet.hpp"

namespace zemlitra {

enum class BatchOutput : std::uint8_t { Zip, Pdf };

struct BatchCode {
    std::string label;
    Payload payload;
};

// Everything a run renders: the rows in order and the look they share.
struct BatchWork {
    std::vector<BatchCode> rows;
    Style style;
    std::optional<Bytes> logo_png;
    BatchOutput output = BatchOutput::Zip;
    Sheet sheet;  // template, paper and wording of the PDF
    bool print_names = true;
};

// The file of a run that rendered every row.
struct BatchFile {
    Bytes bytes;
    // ZIP rows whose picture did not read back as its text, in order.
    std::vector<std::size_t> unscannable_rows;
};

// The first row that could not be rendered; nothing else is made then.
struct BatchFailure {
    std::size_t row;
    CoreError error;
    std::vector<std::size_t> unscannable_rows;  // of the rows before it
};

// Told the number of rows done, counted in row order, each time it grows;
// never from two threads at once.
using BatchProgress = std::function<void(std::size_t rows_done)>;

inline constexpr std::uint32_t BATCH_PNG_SIZE = 1200;
inline constexpr std::string_view BATCH_PDF_TITLE = "Zemlitra batch";

// Renders the rows on at most `threads` threads, the caller's included.
// In PDF mode only the pages being made hold code pictures; finished pages
// are kept compressed.
Expected<BatchFile, BatchFailure> run_batch(const BatchWork& work, unsigned threads,
                                            const BatchProgress& progress);

}  // namespace zemlitra
