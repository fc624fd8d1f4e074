// The files of batch runs read by outside tools: the ZIP by unzip, its PNG
// files by zbarimg and some SVG files through rsvg-convert; the PDF of every
// template by qpdf, and its pages through pdftoppm by zbarimg.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/batch_work.hpp"
#include "support/command.hpp"
#include "support/files.hpp"
#include "support/temp_dir.hpp"
#include "zemlitra/batch_run.hpp"
#include "zemlitra/content_text.hpp"
#include "zemlitra/zip.hpp"

namespace zemlitra {
namespace {

namespace fs = std::filesystem;
using testing::run_command;
using testing::table_links;

// Runs batches of table links through run_batch and lets command line tools read the files back.
// Both tests take the same path: table_links makes the rows, bytes_of turns them into file bytes,
// write_file puts those into a scratch folder and run_command starts the tools there. The expected
// texts come from text_of on the same rows. The ZIP test compares lists, so order and count
// matter; the PDF test compares sets, so they don't.
std::string quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// The result is dereferenced unchecked, so the row must hold a payload that encodes.
std::string text_of(const BatchCode& row) {
    return *encode_payload(row.payload);
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops the newline, and one at the very end adds no empty line: "a\nb\n" gives two
    // entries, and an empty text gives none.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Every code zbarimg reads in the files, one line each, in file order.
std::vector<std::string> zbar_read(const std::vector<fs::path>& files) {
    // With --raw the output has no symbology prefix, and -q leaves out the closing summary, so
    // what remains can be compared with the payload texts directly.
    std::string command = "zbarimg --raw -q";
    for (const fs::path& file : files)
        command += " " + quoted(file);
    // Its picture library talks of the desktop bus on the error stream.
    const testing::CommandResult result = run_command(command + " 2>/dev/null");
    // zbarimg exits with a nonzero status when it finds no code in a picture, so one unreadable
    // file fails here too. EXPECT is used because gtest's fatal assertions need a function that
    // returns void.
    EXPECT_EQ(result.status, 0) << result.output;
    return lines_of(result.output);
}

Bytes bytes_of(const BatchWork& work) {
    // The progress callback ignores its argument. A failed run is recorded, then empty bytes are
    // returned and the caller goes on with them.
    auto file = run_batch(work, 4, [](std::size_t) {});
    EXPECT_TRUE(file.has_value());
    return file ? file->bytes : Bytes{};
}

TEST(BatchZipFile, HoldsAPngAndAnSvgPerRowInOrderThatReadBack) {
    const BatchWork work = table_links(40);
    const testing::TempDir folder;
    const fs::path zip = folder.path() / "batch.zip";
    testing::write_file(zip, bytes_of(work));

    const testing::CommandResult check = run_command("unzip -t " + quoted(zip));
    ASSERT_EQ(check.status, 0) << check.output;
    const testing::CommandResult listing = run_command("unzip -Z1 " + quoted(zip));
    ASSERT_EQ(listing.status, 0) << listing.output;
    std::vector<std::string> names;
    // Two names per row, PNG first: row i has its PNG at 2 * i and its SVG at 2 * i + 1, so row 19
    // owns entries 38 and 39. The lookups below rely on this.
    for (std::size_t i = 0; i < work.rows.size(); ++i) {
        names.push_back(batch_entry_file_name(i, work.rows[i].label, "png"));
        names.push_back(batch_entry_file_name(i, work.rows[i].label, "svg"));
    }
    // unzip -Z1 prints one name per line in archive order, so this checks the order of the entries
    // as well as their names.
    EXPECT_EQ(lines_of(listing.output), names);
    // The other names come from batch_entry_file_name itself; this literal pins its format, with
    // index 0 numbered as 001.
    EXPECT_EQ(names.front(), "001-Table-1.png");

    const fs::path files = folder.path() / "files";
    ASSERT_EQ(run_command("unzip -q " + quoted(zip) + " -d " + quoted(files)).status, 0);
    std::vector<fs::path> pngs;
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < work.rows.size(); ++i) {
        pngs.push_back(files / names[2 * i]);
        texts.push_back(text_of(work.rows[i]));
    }
    EXPECT_EQ(zbar_read(pngs), texts);

    std::vector<fs::path> rasterized;
    std::vector<std::string> expected;
    // The first, a middle and the last of the 40 rows; these indexes must stay below the row count
    // given to table_links.
    for (const std::size_t i : {0, 19, 39}) {
        const fs::path png = folder.path() / ("svg-" + std::to_string(i) + ".png");
        const testing::CommandResult svg = run_command("rsvg-convert -w 600 -o " + quoted(png) +
                                                       " " + quoted(files / names[2 * i + 1]));
        ASSERT_EQ(svg.status, 0) << svg.output;
        rasterized.push_back(png);
        expected.push_back(texts[i]);
    }
    EXPECT_EQ(zbar_read(rasterized), expected);
}

// The first cells of a page rasterized at 150 dpi, cut out by ImageMagick:
// a reader looking at a whole page of large codes may miss one of them.
std::vector<fs::path> cut_cells(const fs::path& page, SheetTemplate template_, std::size_t codes) {
    std::vector<CellRect> cells = sheet_cell_rects(template_, Paper::Letter);
    // The short last page passes 1 here and keeps only its first cell. The turned copy is added
    // after this, or the resize would cut it off again.
    cells.resize(codes);
    if (template_ == SheetTemplate::TableTent)
        cells.push_back({0, 0, cells[0].w, cells[0].h});  // the turned copy
    // Each parenthesised step clones the page, crops one cell, resets its offset, writes it and
    // deletes the clone, leaving the page untouched for the next cell. The final null: discards
    // the page itself.
    std::string command = "convert " + quoted(page);
    std::vector<fs::path> parts;
    for (const CellRect& cell : cells) {
        parts.push_back(page.parent_path() /
                        (page.stem().string() + "-cell-" + std::to_string(parts.size()) + ".png"));
        // Cell rectangles are in 300 dpi pixels and the page has 150, hence the halving: x = 301
        // becomes 150.
        command += " \\( +clone -crop " + std::to_string(cell.w / 2) + "x" +
                   std::to_string(cell.h / 2) + "+" + std::to_string(cell.x / 2) + "+" +
                   std::to_string(cell.y / 2) + " +repage -write " + quoted(parts.back()) +
                   " +delete \\)";
    }
    const testing::CommandResult cut = run_command(command + " null:");
    EXPECT_EQ(cut.status, 0) << cut.output;
    return parts;
}

std::string template_name(const ::testing::TestParamInfo<SheetTemplate>& info) {
    static const char* const kNames[] = {"Sign",     "TableTent", "Flyer",
                                         "MiniSign", "Cards",     "Stickers"};
    // Indexed by the enum's value, so the names must stand in the order of SheetTemplate.
    return kNames[static_cast<int>(info.param)];
}

class BatchPdfFile : public ::testing::TestWithParam<SheetTemplate> {};

// One page and one more row, so that the last page is short.
TEST_P(BatchPdfFile, PassesQpdfAndEveryCodeOnItsPagesReadsBack) {
    const SheetTemplate template_ = GetParam();
    BatchWork work = table_links(codes_per_page(template_) + 1);
    work.output = BatchOutput::Pdf;
    work.sheet.template_ = template_;
    work.sheet.paper = Paper::Letter;
    const testing::TempDir folder;
    const fs::path pdf = folder.path() / "batch.pdf";
    testing::write_file(pdf, bytes_of(work));

    const testing::CommandResult check = run_command("qpdf --check " + quoted(pdf));
    ASSERT_EQ(check.status, 0) << check.output;
    // With fewer than ten pages pdftoppm writes page-1.png and page-2.png without leading zeros,
    // the names used below.
    const testing::CommandResult raster =
        run_command("pdftoppm -r 150 -png " + quoted(pdf) + " " + quoted(folder.path() / "page"));
    ASSERT_EQ(raster.status, 0) << raster.output;
    std::vector<fs::path> cells;
    for (const auto& [page, codes] :
         {std::pair("page-1.png", codes_per_page(template_)), std::pair("page-2.png", 1u)}) {
        for (const fs::path& cell : cut_cells(folder.path() / page, template_, codes))
            cells.push_back(cell);
    }
    EXPECT_FALSE(fs::exists(folder.path() / "page-3.png"));

    // Sets, because a table tent shows the same code twice and would give its text twice.
    std::set<std::string> expected;
    for (const BatchCode& row : work.rows)
        expected.insert(text_of(row));
    const std::vector<std::string> read = zbar_read(cells);
    EXPECT_EQ(std::set<std::string>(read.begin(), read.end()), expected);
}

// A template added here needs its name in kNames as well.
INSTANTIATE_TEST_SUITE_P(EveryTemplate, BatchPdfFile,
                         ::testing::Values(SheetTemplate::Sign, SheetTemplate::TableTent,
                                           SheetTemplate::Flyer, SheetTemplate::MiniSign,
                                           SheetTemplate::Cards, SheetTemplate::Stickers),
                         template_name);

}  // namespace
}  // namespace zemlitra
