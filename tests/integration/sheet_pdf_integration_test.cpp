// A one-page PDF of real codes for every template and paper, checked by
// qpdf and rasterized at 150 dpi by pdftoppm; the code of every cell is read
// back with decode_all.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/command.hpp"
#include "support/files.hpp"
#include "support/temp_dir.hpp"
#include "zemlitra/pdf.hpp"
#include "zemlitra/render.hpp"
#include "zemlitra/sheet.hpp"
#include "zemlitra/verify.hpp"

namespace zemlitra {
namespace {

namespace fs = std::filesystem;

// Prints one full page of codes for a pair of template and paper and reads each cell back from the
// rasterized PDF. render_design gives a bitmap and its text, render_sheets lays the bitmaps out,
// and deflate_rgb and write_pdf make the file. On the way back read_ppm loads the page from
// pdftoppm and cell_of cuts out what decode_all reads. Texts and cells are matched by index, so
// items must be laid out in the order of sheet_cell_rects.
struct TemplateOnPaper {
    SheetTemplate template_;
    Paper paper;
};

std::string name_of(const TemplateOnPaper& tp) {
    // Indexed by the enum's value, so the order must follow SheetTemplate.
    static const char* const kTemplates[] = {"Sign",     "TableTent", "Flyer",
                                             "MiniSign", "Cards",     "Stickers"};
    // Cards on A4 gives "CardsA4". gtest needs names that are unique and made of letters, digits
    // or underscores.
    return std::string(kTemplates[static_cast<int>(tp.template_)]) +
           (tp.paper == Paper::Letter ? "Letter" : "A4");
}

// The quotes keep a path with spaces in one argument; the path itself must hold no single quote.
std::string quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// A binary PPM (P6, maxval 255) as an opaque RGBA bitmap.
Bitmap read_ppm(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int maxval = 0;
    in >> magic >> width >> height >> maxval;
    // Exactly one whitespace byte separates the header from the pixels. Skipping more, as >>
    // would, could swallow pixel bytes that happen to look like whitespace.
    in.get();
    EXPECT_EQ(magic, "P6");
    EXPECT_EQ(maxval, 255);
    // Three bytes per pixel: 1275 x 1650 needs 6,311,250. Widening the first factor makes the
    // whole product std::size_t.
    Bytes rgb(std::size_t{width} * height * 3);
    in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
    // A file shorter than its header promises sets the stream's fail bit and is caught here.
    EXPECT_TRUE(in.good()) << path;
    Bitmap bitmap = make_rgba(width, height);
    for (std::size_t i = 0; i < std::size_t{width} * height; ++i) {
        std::copy_n(&rgb[i * 3], 3, &bitmap.pixels[i * 4]);
        // P6 has no alpha channel, so the fourth byte is filled in by hand.
        bitmap.pixels[i * 4 + 3] = 255;
    }
    return bitmap;
}

// The part of a 150 dpi page that a cell of the 300 dpi page covers.
Bitmap cell_of(const Bitmap& page, CellRect cell) {
    const std::uint32_t left = static_cast<std::uint32_t>(cell.x) / 2;
    const std::uint32_t top = static_cast<std::uint32_t>(cell.y) / 2;
    // The rasterized page may be a pixel smaller than expected, so the size is cut to what is
    // left: a cell 2550 wide at x = 0 halves to 1275, but gives 1274 on a page of 1274. The
    // difference is unsigned, so left must not exceed the page width.
    const std::uint32_t width = std::min(static_cast<std::uint32_t>(cell.w) / 2, page.width - left);
    const std::uint32_t height =
        std::min(static_cast<std::uint32_t>(cell.h) / 2, page.height - top);
    Bitmap part = make_rgba(width, height);
    for (std::uint32_t row = 0; row < height; ++row) {
        // Rows are copied one by one because the page's rows are longer than the part's; both
        // offsets count four bytes per pixel.
        const auto* from = &page.pixels[(std::size_t{top + row} * page.width + left) * 4];
        std::copy_n(from, std::size_t{width} * 4, &part.pixels[std::size_t{row} * width * 4]);
    }
    return part;
}

class SheetPdfRoundTrip : public ::testing::TestWithParam<TemplateOnPaper> {};

TEST_P(SheetPdfRoundTrip, EveryCodeOnThePrintedPageIsRead) {
    const TemplateOnPaper tp = GetParam();
    const std::uint32_t count = codes_per_page(tp.template_);

    std::vector<std::string> texts;
    std::vector<Bitmap> codes;
    for (std::uint32_t i = 0; i < count; ++i) {
        Design design;
        // Each code gets its own link, so a code printed in the wrong cell is noticed.
        design.payload = Link{"https://example.com/menu/" + std::to_string(i + 1)};
        const auto rendered = render_design(design, 450);
        ASSERT_TRUE(rendered.has_value());
        texts.push_back(rendered->encoded_text);
        codes.push_back(rendered->image);
    }
    std::vector<SheetItem> items;
    for (const Bitmap& code : codes)
        items.push_back({std::nullopt, std::nullopt, code});

    Sheet sheet;
    sheet.template_ = tp.template_;
    sheet.paper = tp.paper;
    sheet.headline = "Scan for our menu";
    sheet.details = {"Free Wi-Fi for guests", "Open daily 8 to 10"};
    sheet.footer = "Corner Cafe";
    const std::vector<PageImage> pages = render_sheets(sheet, items);
    // As many items as the template holds must fill one page without spilling onto a second; only
    // the first page is used below.
    ASSERT_EQ(pages.size(), 1u);
    std::vector<CompressedPage> compressed;
    deflate_rgb(compressed, pages.front());

    const testing::TempDir folder;
    const fs::path pdf = folder.path() / "sheet.pdf";
    testing::write_file(pdf, write_pdf(std::move(compressed), tp.paper, "Sheet " + name_of(tp)));
    // Command lines built only from fixed words and the scratch folder.
    const testing::CommandResult check = testing::run_command("qpdf --check " + quoted(pdf));
    ASSERT_EQ(check.status, 0) << check.output;
    // With -singlefile the output is page.ppm, without a page number, and PPM is the default
    // format.
    const testing::CommandResult raster = testing::run_command(
        "pdftoppm -r 150 -singlefile " + quoted(pdf) + " " + quoted(folder.path() / "page"));
    ASSERT_EQ(raster.status, 0) << raster.output;

    const Bitmap page = read_ppm(folder.path() / "page.ppm");
    // The page at 150 dpi, give or take the rasterizer's rounding.
    EXPECT_NEAR(page.width, tp.paper == Paper::Letter ? 1275 : 1240, 1);
    // Letter is 11 inches high, 11 x 150 = 1650; A4 is 297 mm, 297 / 25.4 x 150 = 1753.9.
    EXPECT_NEAR(page.height, tp.paper == Paper::Letter ? 1650 : 1754, 1);
    std::vector<CellRect> cells = sheet_cell_rects(tp.template_, tp.paper);
    if (tp.template_ == SheetTemplate::TableTent)
        cells.push_back({0, 0, cells[0].w, cells[0].h});  // the turned copy
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The turned copy lies one past the texts, so the index is held at the last one: with a
        // single text, cells 0 and 1 both expect texts[0].
        const std::string& text = texts[std::min(i, texts.size() - 1)];
        const std::vector<std::string> decoded = decode_all(cell_of(page, cells[i]));
        // The text only has to be among those decoded; further finds in the cell do no harm.
        EXPECT_NE(std::find(decoded.begin(), decoded.end(), text), decoded.end())
            << "cell " << i << ": " << text
            << " not read; read: " << ::testing::PrintToString(decoded);
    }
}

INSTANTIATE_TEST_SUITE_P(AllTemplates, SheetPdfRoundTrip,
                         ::testing::ValuesIn(std::vector<TemplateOnPaper>{
                             {SheetTemplate::Sign, Paper::Letter},
                             {SheetTemplate::Sign, Paper::A4},
                             {SheetTemplate::TableTent, Paper::Letter},
                             {SheetTemplate::TableTent, Paper::A4},
                             {SheetTemplate::Flyer, Paper::Letter},
                             {SheetTemplate::Flyer, Paper::A4},
                             {SheetTemplate::MiniSign, Paper::Letter},
                             {SheetTemplate::MiniSign, Paper::A4},
                             {SheetTemplate::Cards, Paper::Letter},
                             {SheetTemplate::Cards, Paper::A4},
                             {SheetTemplate::Stickers, Paper::Letter},
                             {SheetTemplate::Stickers, Paper::A4},
                         }),
                         [](const ::testing::TestParamInfo<TemplateOnPaper>& info) {
                             // gtest passes the parameter wrapped in TestParamInfo, while name_of
                             // takes the bare pair.
                             return name_of(info.param);
                         });

}  // namespace
}  // namespace zemlitra
