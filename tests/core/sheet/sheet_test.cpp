/*
 * Checks the rendering of printable sheets pixel by pixel, from cell geometry through whole pages
 * down to the code blit, the fold line and the RGBA copy. The page tests build a Sheet with
 * plain_sheet, wrap a generated code in items, render, and then measure the result with
 * count_colour, pixel or ink_box. Solid black codes let position and size be read off the page,
 * white codes leave the guides as the sole ink, and patterned codes expose a wrong filter, offset
 * or rotation. The same numbers recur across tests, such as the 451 pixel side of a sticker code,
 * so one layout change can fail several of them.
 */
#include "zemlitra/sheet.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/page_pixels.hpp"
#include "zemlitra/resample.hpp"

namespace zemlitra {
namespace {

using testing::count_colour;
using testing::ink_box;
using testing::InkBox;
using testing::kWhite;
using testing::pixel;
using testing::Rgb3;
using testing::solid_rgba;

constexpr Rgb3 kBlack{0, 0, 0};
// The guide colours differ from each other, from white and from black, so counting exact colours
// separates cut lines, fold lines and code on one page.
constexpr Rgb3 kCutGuide{215, 215, 222};
constexpr Rgb3 kFoldLine{190, 190, 200};

// Colours and alphas that differ from pixel to pixel.
Bitmap patterned_code(std::uint32_t side) {
    // The formula runs over bytes, not pixels, so alpha varies too: the first pixel is 0, 37, 74
    // with alpha 111, and the second starts at 4 * 37 + 11 = 159. Having no symmetry, the pattern
    // shows up a code that is mirrored or shifted.
    Bitmap code = make_rgba(side, side);
    for (std::size_t i = 0; i < code.pixels.size(); ++i)
        code.pixels[i] = static_cast<std::uint8_t>((i * 37 + i / 4 * 11) % 256);
    return code;
}

// Headline, details and footer keep their defaults, which print nothing;
// GuidesOffLeaveOnlyTheCodes depends on that.
Sheet plain_sheet(SheetTemplate template_, Paper paper, bool guides) {
    Sheet sheet;
    sheet.template_ = template_;
    sheet.paper = paper;
    sheet.guides = guides;
    return sheet;
}

// Both wording fields are nullopt, so the items take the headline and details of the sheet they
// are rendered with.
std::vector<SheetItem> items_of(const Bitmap& code, std::size_t count) {
    return std::vector<SheetItem>(count, SheetItem{std::nullopt, std::nullopt, code});
}

// Fills just the first cell, which leaves the other cells of a multi-cell template empty.
PageImage one_item_page(const Sheet& sheet, const Bitmap& code) {
    return render_sheet_page(sheet, items_of(code, 1));
}

// Builds cells row by row, left to right within a row. The order matters because the result is
// compared as a vector: two columns 0 and 1275 with rows 0 and 1650 give (0,0), (1275,0),
// (0,1650), (1275,1650).
std::vector<CellRect> grid(const std::vector<std::int32_t>& columns,
                           const std::vector<std::int32_t>& rows, std::int32_t w, std::int32_t h) {
    std::vector<CellRect> cells;
    for (const std::int32_t y : rows) {
        for (const std::int32_t x : columns)
            cells.push_back({x, y, w, h});
    }
    return cells;
}

// Card and sticker grids are centred on the paper with the odd half pixel dropped. Five 525 pixel
// sticker rows leave 3300 - 2625 = 675 on Letter, so the first row starts at 337, not 337.5. The
// table tent has a single cell, the bottom half, because its top half is a turned copy and takes
// no item of its own.
TEST(SheetCellRects, EveryTemplateOnBothPapers) {
    struct Case {
        SheetTemplate template_;
        Paper paper;
        std::vector<CellRect> cells;
    };
    using T = SheetTemplate;
    const std::vector<Case> cases{
        {T::Sign, Paper::Letter, {{0, 0, 2550, 3300}}},
        {T::Sign, Paper::A4, {{0, 0, 2480, 3508}}},
        {T::TableTent, Paper::Letter, {{0, 1650, 2550, 1650}}},
        {T::TableTent, Paper::A4, {{0, 1754, 2480, 1754}}},
        {T::Flyer, Paper::Letter, {{0, 0, 2550, 1650}, {0, 1650, 2550, 1650}}},
        {T::Flyer, Paper::A4, {{0, 0, 2480, 1754}, {0, 1754, 2480, 1754}}},
        {T::MiniSign, Paper::Letter, grid({0, 1275}, {0, 1650}, 1275, 1650)},
        {T::MiniSign, Paper::A4, grid({0, 1240}, {0, 1754}, 1240, 1754)},
        {T::Cards, Paper::Letter, grid({225, 1275}, {150, 750, 1350, 1950, 2550}, 1050, 600)},
        {T::Cards, Paper::A4, grid({190, 1240}, {254, 854, 1454, 2054, 2654}, 1050, 600)},
        {T::Stickers, Paper::Letter,
         grid({225, 750, 1275, 1800}, {337, 862, 1387, 1912, 2437}, 525, 525)},
        {T::Stickers, Paper::A4,
         grid({190, 715, 1240, 1765}, {441, 966, 1491, 2016, 2541}, 525, 525)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sheet_cell_rects(c.template_, c.paper), c.cells)
            << static_cast<int>(c.template_) << " " << static_cast<int>(c.paper);
    }
    // Indexed by the numeric value of SheetTemplate, here and in the next test, so reordering the
    // enumerators means reordering these lists. Each capacity equals the number of cells listed
    // above for that template.
    const std::vector<std::uint32_t> capacities{1, 1, 2, 4, 10, 20};
    for (std::uint8_t t = 0; t < 6; ++t)
        EXPECT_EQ(codes_per_page(static_cast<SheetTemplate>(t)), capacities[t]);
}

// These sizes are not the sides drawn on the page: a sticker gives 450 here but is drawn 451 wide,
// and a card gives 510 but is drawn 504 wide.
TEST(SheetCodePx, EveryTemplateOnBothPapersTruncatedFromSinglePrecision) {
    const std::vector<std::uint32_t> letter{1785, 1147, 1470, 918, 510, 450};
    const std::vector<std::uint32_t> a4{1736, 1116, 1470, 892, 510, 450};
    for (std::uint8_t t = 0; t < 6; ++t) {
        EXPECT_EQ(sheet_code_px(static_cast<SheetTemplate>(t), Paper::Letter), letter[t]);
        EXPECT_EQ(sheet_code_px(static_cast<SheetTemplate>(t), Paper::A4), a4[t]);
    }
}

TEST(RenderSheets, OnePagePerChunkOfTheTemplatesCapacity) {
    const Bitmap code = solid_rgba(64, 64, {0, 0, 0, 255});
    const Sheet stickers = plain_sheet(SheetTemplate::Stickers, Paper::Letter, true);
    // No items means no pages, not one blank page.
    EXPECT_TRUE(render_sheets(stickers, {}).empty());

    // Twenty-one items are one more than a sticker page holds, so the last one spills onto a
    // second page. The first page is full of identical codes and therefore matches the preview.
    const std::vector<PageImage> pages = render_sheets(stickers, items_of(code, 21));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], render_layout_preview(stickers, code).front());
    // The second page holds one sticker; the other cells stay white, without guides.
    EXPECT_EQ(pages[1], one_item_page(stickers, code));
    EXPECT_EQ(count_colour(pages[1], kBlack), 451u * 451u);
    // The first cell starts at (225, 337) and keeps its outline. The next starts at 225 + 525 =
    // 750 and has no item, so its corner is white although guides are on.
    EXPECT_EQ(pixel(pages[1], 225, 337), kCutGuide);
    EXPECT_EQ(pixel(pages[1], 750, 337), kWhite);
    EXPECT_EQ(pixel(pages[1], 1000, 700), kWhite);

    const Sheet flyers = plain_sheet(SheetTemplate::Flyer, Paper::A4, true);
    EXPECT_EQ(render_sheets(flyers, items_of(code, 3)).size(), 2u);
    // Given more items than fit, a single page draws the first two and ignores the third;
    // splitting into pages is left to render_sheets.
    EXPECT_EQ(render_sheet_page(flyers, items_of(code, 3)),
              render_sheet_page(flyers, items_of(code, 2)));
}

TEST(RenderSheets, PagesHaveThePapersSize) {
    const Bitmap code = solid_rgba(8, 8, {0, 0, 0, 255});
    const PageImage letter =
        one_item_page(plain_sheet(SheetTemplate::Sign, Paper::Letter, true), code);
    EXPECT_EQ(letter.width, 2550u);
    EXPECT_EQ(letter.height, 3300u);
    // Three bytes per pixel with no padding at the end of a row.
    EXPECT_EQ(letter.pixels.size(), 2550u * 3300u * 3u);
    const PageImage a4 = one_item_page(plain_sheet(SheetTemplate::Sign, Paper::A4, true), code);
    EXPECT_EQ(a4.width, 2480u);
    EXPECT_EQ(a4.height, 3508u);
}

TEST(RenderSheets, GuidesOffLeaveOnlyTheCodes) {
    // A white code on white paper leaves no ink, so anything ink_box finds must be a guide or
    // stray text.
    const Bitmap white_code = solid_rgba(32, 32, {255, 255, 255, 255});
    for (const Paper paper : {Paper::Letter, Paper::A4}) {
        for (std::uint8_t t = 0; t < 6; ++t) {
            const Sheet sheet = plain_sheet(static_cast<SheetTemplate>(t), paper, false);
            EXPECT_TRUE(ink_box(render_layout_preview(sheet, white_code).front()).empty())
                << static_cast<int>(t);
        }
    }
}

// Cut outlines lie inside their cell: a mini sign spans x 0 to 1274, so its right edge is drawn at
// 1274 and the neighbour's left edge at 1275, giving a line two pixels thick where cells meet.
// Fold lines cover the middle row and one row on either side, in dashes of 24 pixels with gaps of
// 24. On A4 the last column is white because 2479 / 24 = 103 is odd, while on Letter 2549 / 24 =
// 106 is even and coloured.
TEST(RenderSheets, GuidesOnDrawCutOutlinesAndFoldLines) {
    struct Point {
        std::uint32_t x;
        std::uint32_t y;
        Rgb3 colour;
    };
    struct Case {
        SheetTemplate template_;
        Paper paper;
        std::vector<Point> points;
    };
    using T = SheetTemplate;
    const std::vector<Case> cases{
        {T::Sign, Paper::Letter, {}},
        {T::MiniSign,
         Paper::Letter,
         {{0, 0, kCutGuide},
          {1274, 1649, kCutGuide},
          {1275, 1650, kCutGuide},
          {1, 1, kWhite},
          {2549, 3299, kCutGuide}}},
        {T::Cards,
         Paper::A4,
         {{190, 254, kCutGuide},
          {1239, 853, kCutGuide},
          {1240, 854, kCutGuide},
          {189, 254, kWhite},
          {191, 255, kWhite},
          {2289, 3253, kCutGuide}}},
        {T::Stickers,
         Paper::Letter,
         {{225, 337, kCutGuide},
          {749, 861, kCutGuide},
          {750, 862, kCutGuide},
          {2324, 2961, kCutGuide},
          {2325, 2962, kWhite}}},
        {T::Flyer,
         Paper::Letter,
         {{0, 1649, kFoldLine},
          {23, 1651, kFoldLine},
          {24, 1650, kWhite},
          {48, 1650, kFoldLine},
          {2549, 1650, kFoldLine},
          {0, 1648, kWhite},
          {0, 1652, kWhite}}},
        {T::TableTent,
         Paper::A4,
         {{0, 1753, kFoldLine},
          {0, 1755, kFoldLine},
          {47, 1754, kWhite},
          {2479, 1754, kWhite},
          {0, 1752, kWhite},
          {0, 1756, kWhite}}},
    };
    const Bitmap white_code = solid_rgba(32, 32, {255, 255, 255, 255});
    for (const Case& c : cases) {
        const PageImage page =
            render_layout_preview(plain_sheet(c.template_, c.paper, true), white_code).front();
        std::size_t guide_pixels = count_colour(page, kCutGuide) + count_colour(page, kFoldLine);
        // With a white code, every pixel that is not white has to be one of the two guide colours,
        // which rules out blended or stray pixels that the sampled points would miss.
        EXPECT_EQ(guide_pixels, page.pixels.size() / 3 - count_colour(page, kWhite));
        for (const Point& point : c.points) {
            EXPECT_EQ(pixel(page, point.x, point.y), point.colour)
                << static_cast<int>(c.template_) << " at " << point.x << "," << point.y;
        }
        // A sign fills the whole sheet, so there is nothing to cut or fold.
        if (c.template_ == T::Sign) {
            EXPECT_EQ(guide_pixels, 0u);
        }
    }
}

TEST(RenderSheets, AFlyerPageWithOneItemStillGetsTheFoldLine) {
    const Bitmap code = solid_rgba(32, 32, {255, 255, 255, 255});
    const PageImage page = one_item_page(plain_sheet(SheetTemplate::Flyer, Paper::A4, true), code);
    // The 2480 pixel width holds 51 full periods of 48 pixels, up to x = 2448, and then one more
    // whole dash, hence 52 dashes on three rows. Unlike cut outlines, the fold line does not
    // depend on which cells are filled.
    EXPECT_EQ(count_colour(page, kFoldLine), 3u * 24u * 52u);
    EXPECT_EQ(pixel(page, 0, 1754), kFoldLine);
}

// The right and bottom values of a box are exclusive: 713 - 262 = 451 for a sticker. A headline
// moves a sign's code down by 203 pixels at the same size, but shrinks a sticker's code to 388. A
// headline of spaces counts as none. The table tent's box spans both halves, 210 pixels from the
// top edge and, through the turned copy, 3300 - 3090 = 210 from the bottom.
TEST(RenderSheets, CodesSitWhereTheirTemplatePlacesThem) {
    struct Case {
        SheetTemplate template_;
        Paper paper;
        std::string headline;
        InkBox code;
    };
    using T = SheetTemplate;
    const std::vector<Case> cases{
        {T::Sign, Paper::Letter, "", {456, 435, 2094, 2073}},
        {T::Sign, Paper::Letter, "Menu", {456, 638, 2094, 2276}},
        {T::Sign, Paper::A4, "", {448, 435, 2031, 2018}},
        {T::MiniSign, Paper::Letter, "", {186, 217, 1089, 1120}},
        {T::Flyer, Paper::Letter, "", {90, 187, 1365, 1462}},
        {T::Cards, Paper::Letter, "", {273, 198, 777, 702}},
        {T::Stickers, Paper::Letter, "", {262, 368, 713, 819}},
        {T::Stickers, Paper::Letter, "   ", {262, 368, 713, 819}},
        {T::Stickers, Paper::Letter, "Menu", {293, 368, 681, 756}},
        {T::TableTent, Paper::Letter, "", {675, 210, 1875, 3090}},
    };
    const Bitmap code = solid_rgba(450, 450, {0, 0, 0, 255});
    for (const Case& c : cases) {
        Sheet sheet = plain_sheet(c.template_, c.paper, false);
        sheet.headline = c.headline;
        PageImage page = one_item_page(sheet, code);
        // Keep only the code's pure black.
        for (std::size_t i = 0; i < page.pixels.size(); i += 3) {
            // The sum is zero only when all three channels are, so headline pixels in the accent
            // colour are wiped and cannot widen the box.
            if (page.pixels[i] + page.pixels[i + 1] + page.pixels[i + 2] != 0)
                std::fill_n(page.pixels.begin() + static_cast<long>(i), 3, 255);
        }
        const InkBox box = ink_box(page);
        const std::string label =
            std::to_string(static_cast<int>(c.template_)) + " '" + c.headline + "'";
        EXPECT_EQ(box.left, c.code.left) << label;
        EXPECT_EQ(box.top, c.code.top) << label;
        EXPECT_EQ(box.right, c.code.right) << label;
        EXPECT_EQ(box.bottom, c.code.bottom) << label;
    }
}

TEST(RenderSheets, AStickerLabelIsDrawnInTheAccentColourBelowTheCode) {
    const Bitmap code = solid_rgba(450, 450, {0, 0, 0, 255});
    Sheet sheet = plain_sheet(SheetTemplate::Stickers, Paper::Letter, false);
    sheet.headline = "Menu";
    sheet.accent = {255, 0, 0};
    const PageImage page = one_item_page(sheet, code);
    // The area is the sticker cell below the code, from the code's bottom edge at 756 to the
    // cell's end at 337 + 525 = 862. A count above a low threshold is enough here, since the exact
    // glyph pixels are left to the text tests. The second check finds no label ink above that
    // edge.
    EXPECT_GT(count_colour(page, {255, 0, 0}, 225, 756, 750, 862), 50u);
    EXPECT_EQ(count_colour(page, {255, 0, 0}, 225, 337, 750, 756), 0u);
}

// The detail lines reserve room below the code for at least one and at most
// three lines.
TEST(DrawCard, TheCodeShrinksForOneToThreeDetailLines) {
    // Three headline lines make height the limit on the code. The sides come out as 1435, 1435,
    // 1195, 955 and 955, all below the 1638 that a sign's code reaches when there is room.
    const Bitmap code = solid_rgba(450, 450, {0, 0, 0, 255});
    std::vector<std::size_t> sides;
    for (std::size_t lines = 0; lines <= 4; ++lines) {
        Sheet sheet = plain_sheet(SheetTemplate::Sign, Paper::Letter, false);
        sheet.headline = "Menu\nMenu\nMenu";  // its block ends at y = 905
        sheet.details.assign(lines, "Open daily");
        const PageImage page = one_item_page(sheet, code);
        const InkBox box = ink_box(page);
        sides.push_back(static_cast<std::size_t>(std::sqrt(count_colour(page, kBlack))));
        // The root is truncated, so this holds only if the black pixels form a perfect square
        // count. It would fail if text added pure black pixels or the code were not square.
        EXPECT_EQ(count_colour(page, kBlack), sides.back() * sides.back());
        EXPECT_GE(box.top, 345u) << "headline ink";
        EXPECT_LT(box.top, 345u + 60u) << "headline ink";
    }
    EXPECT_EQ(sides[0], 3300u - 905u - 960u);
    // No details still reserves one line, and a fourth line reserves no more than the third; each
    // line in between costs 240 pixels.
    EXPECT_EQ(sides[1], sides[0]);
    EXPECT_EQ(sides[2], sides[1] - 240u);
    EXPECT_EQ(sides[3], sides[2] - 240u);
    EXPECT_EQ(sides[4], sides[3]);
}

TEST(RenderSheets, ItemWordingOverridesTheSheets) {
    const Bitmap code = solid_rgba(200, 200, {0, 0, 0, 255});
    Sheet sheet = plain_sheet(SheetTemplate::Sign, Paper::Letter, false);
    sheet.headline = "Sheet headline";
    sheet.details = {"Sheet detail"};

    Sheet without_details = sheet;
    without_details.details.clear();
    // An empty list is a value and replaces the sheet's details with nothing, whereas nullopt
    // falls back to them. Treating the two alike would print "Sheet detail" here.
    const SheetItem no_lines{std::nullopt, std::vector<std::string>{}, code};
    EXPECT_EQ(render_sheet_page(sheet, {&no_lines, 1}), one_item_page(without_details, code));

    Sheet other_headline = sheet;
    other_headline.headline = "Other";
    // The reverse case: the headline comes from the item while the details, left as nullopt, still
    // come from the sheet.
    const SheetItem own_headline{std::string("Sheet headline"), std::nullopt, code};
    EXPECT_EQ(render_sheet_page(other_headline, {&own_headline, 1}), one_item_page(sheet, code));
}

TEST(RenderSheets, TheTableTentsTopHalfIsTheBottomHalfTurned) {
    const Bitmap code = patterned_code(300);
    for (const Paper paper : {Paper::Letter, Paper::A4}) {
        // Guides must stay off. The fold line covers rows 1649 to 1651 on Letter, and turning the
        // page maps row 1651 to 1648, which is white, so the comparison would fail.
        Sheet sheet = plain_sheet(SheetTemplate::TableTent, paper, false);
        sheet.headline = "Scan for our menu";
        sheet.details = {"Free Wi-Fi", "Open late"};
        sheet.footer = "Corner Cafe";
        const PageImage page = one_item_page(sheet, code);
        const std::uint32_t half = page.height / 2;
        // The bottom half must hold both white and ink, otherwise two blank halves would pass the
        // symmetry check.
        EXPECT_GT(count_colour(page, kWhite, 0, half, page.width, page.height), std::size_t{0});
        EXPECT_LT(count_colour(page, kWhite, 0, half, page.width, page.height),
                  std::size_t{page.width} * half);
        for (std::uint32_t y = 0; y < half; ++y) {
            for (std::uint32_t x = 0; x < page.width; ++x) {
                // A half turn flips both axes: on Letter, (0, 0) must equal (2549, 3299).
                // Asserting rather than expecting stops at the first mismatch instead of reporting
                // millions.
                ASSERT_EQ(pixel(page, x, y), pixel(page, page.width - 1 - x, 2 * half - 1 - y))
                    << x << "," << y;
            }
        }
    }
}

// What blit_qr_image should give on a white page from an already scaled code.
PageImage blended_on_white(const Bitmap& scaled, std::uint32_t page_side, std::int32_t x,
                           std::int32_t y) {
    // A plain second implementation of the blend, one pixel at a time, to compare whole pages
    // against. The division truncates: black at alpha 128 gives 255 * 127 / 255 = 127.
    PageImage page = make_white_page(page_side, page_side);
    for (std::uint32_t row = 0; row < scaled.height; ++row) {
        for (std::uint32_t column = 0; column < scaled.width; ++column) {
            // Widening before the sum keeps an offset of -4 negative; adding the unsigned column
            // to a 32-bit int would wrap to about four billion.
            const std::int64_t px = std::int64_t{x} + column;
            const std::int64_t py = std::int64_t{y} + row;
            if (px < 0 || py < 0 || px >= page_side || py >= page_side)
                continue;
            const std::uint8_t* source =
                &scaled.pixels[(std::size_t{row} * scaled.width + column) * 4];
            // The page has three bytes per pixel and the code four, hence the different factors in
            // the two index sums.
            std::uint8_t* target = &page.pixels[(static_cast<std::size_t>(py) * page_side +
                                                 static_cast<std::size_t>(px)) *
                                                3];
            for (int channel = 0; channel < 3; ++channel)
                target[channel] = static_cast<std::uint8_t>(
                    (source[channel] * source[3] + 255 * (255 - source[3])) / 255);
        }
    }
    return page;
}

TEST(BlitQrImage, LanczosWhenShrinkingOrEqualNearestWhenEnlarging) {
    struct Case {
        std::uint32_t code_side;
        std::uint32_t side;
        ResizeFilter filter;
    };
    const std::vector<Case> cases{
        {7, 24, ResizeFilter::Nearest},
        {24, 24, ResizeFilter::Lanczos3},
        {61, 24, ResizeFilter::Lanczos3},
    };
    for (const Case& c : cases) {
        const Bitmap code = patterned_code(c.code_side);
        const ResizeFilter other =
            c.filter == ResizeFilter::Nearest ? ResizeFilter::Lanczos3 : ResizeFilter::Nearest;
        PageImage page = make_white_page(40, 40);
        blit_qr_image(page, code, 5, 9, c.side);
        EXPECT_EQ(page, blended_on_white(resize(code, c.side, c.side, c.filter), 40, 5, 9))
            << c.code_side;
        // Shows that the chosen filter matters, by requiring the other one to give a different
        // page. The equal size is left out because nothing is scaled there, so the filters need
        // not differ.
        if (c.code_side != c.side) {
            EXPECT_NE(page, blended_on_white(resize(code, c.side, c.side, other), 40, 5, 9))
                << c.code_side;
        }
    }
}

TEST(BlitQrImage, SkipsPixelsOutsideThePage) {
    const Bitmap code = patterned_code(10);
    // At (-4, -6) the last 6 columns and 4 rows remain visible, at (35, 33) the first 5 columns
    // and 7 rows, and the last two offsets miss the page entirely. The code is compared unscaled,
    // so a blit at its own size must also leave its pixels unchanged.
    for (const auto& [x, y] : {std::pair{-4, -6}, {35, 33}, {-100, 5}, {5, 1000}}) {
        PageImage page = make_white_page(40, 40);
        blit_qr_image(page, code, x, y, 10);
        EXPECT_EQ(page, blended_on_white(code, 40, x, y)) << x << "," << y;
    }
}

TEST(BlitQrImage, ATransparentBackgroundShowsWhatIsBehind) {
    Bitmap code = solid_rgba(4, 4, {0, 0, 0, 0});
    code.pixels[3] = 255;  // one opaque black module
    code.pixels[7] = 128;  // one half-transparent
    // The page is one row high, so the code's other three rows are clipped.
    PageImage page = make_white_page(6, 1);
    std::fill(page.pixels.begin(), page.pixels.end(), 90);
    blit_qr_image(page, code, 0, 0, 4);
    EXPECT_EQ(pixel(page, 0, 0), kBlack);
    EXPECT_EQ(pixel(page, 1, 0), (Rgb3{44, 44, 44}));  // 90 * 127 / 255 rounded down
    EXPECT_EQ(pixel(page, 2, 0), (Rgb3{90, 90, 90}));
}

TEST(DrawFoldLine, DashesOnThreeRowsClippedToThePage) {
    PageImage page = make_white_page(100, 3);
    // The row given is the middle of three, so at row 0 the top one falls off the page and rows 0
    // and 1 remain. The length of 60 cuts the second dash short, to x 48 to 59.
    draw_fold_line(page, 0, 60);
    for (std::uint32_t x = 0; x < 100; ++x) {
        const Rgb3 expected = x < 60 && (x / 24) % 2 == 0 ? kFoldLine : kWhite;
        EXPECT_EQ(pixel(page, x, 0), expected) << x;
        EXPECT_EQ(pixel(page, x, 1), expected) << x;
        EXPECT_EQ(pixel(page, x, 2), kWhite) << x;
    }
    // Row -5 touches nothing. Row 3 is just below the page but its upper neighbour, row 2, is on
    // it, and the last column has colour since 99 / 24 = 4 is even.
    draw_fold_line(page, -5, 1000);
    draw_fold_line(page, 3, 1000);
    EXPECT_EQ(pixel(page, 99, 2), kFoldLine);
}

TEST(PageToRgba, CopiesEveryPixelOpaque) {
    PageImage page = make_white_page(2, 1);
    page.pixels = {1, 2, 3, 250, 251, 252};
    const Bitmap bitmap = page_to_rgba(page);
    EXPECT_EQ(bitmap.width, 2u);
    EXPECT_EQ(bitmap.height, 1u);
    EXPECT_EQ(bitmap.format, PixelFormat::Rgba8);
    EXPECT_EQ(bitmap.pixels, (Bytes{1, 2, 3, 255, 250, 251, 252, 255}));
}

TEST(RenderLayoutPreview, RepeatsTheCodeInEveryCell) {
    const Bitmap code = solid_rgba(450, 450, {0, 0, 0, 255});
    const std::vector<PageImage> stickers =
        render_layout_preview(plain_sheet(SheetTemplate::Stickers, Paper::A4, true), code);
    ASSERT_EQ(stickers.size(), 1u);
    // The guides are on but are not black, so just the codes are counted: a full grid of 20
    // stickers, then 10 cards.
    EXPECT_EQ(count_colour(stickers[0], kBlack), 20u * 451u * 451u);
    const std::vector<PageImage> cards =
        render_layout_preview(plain_sheet(SheetTemplate::Cards, Paper::Letter, true), code);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(count_colour(cards[0], kBlack), 10u * 504u * 504u);
}

}  // namespace
}  // namespace zemlitra
