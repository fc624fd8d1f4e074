/*
 * Turns a template and a paper into pixel numbers: the page size, how many codes a page takes, the
 * side of a code and the rectangle of each cell. page_size is the base for the rectangles and for
 * the code sides that are a share of the page width. The capacity table and the rectangle lists
 * are separate and must agree, because render_sheets cuts the items into pages by the table and
 * render_sheet_page stops at the length of the list.
 */
#include <array>

#include "sheet/float_convert.hpp"
#include "zemlitra/sheet.hpp"

namespace zemlitra {

namespace {

struct Grid {
    std::int32_t columns;
    std::int32_t rows;
    std::int32_t cell_width;
    std::int32_t cell_height;
};

constexpr Grid kCardGrid{2, 5, 1050, 600};
constexpr Grid kStickerGrid{4, 5, 525, 525};

// Touching cells centred on the page, an odd half pixel going below.
std::vector<CellRect> centred_grid(const Grid& grid, PageSize page) {
    // Four stickers of 525 on Letter leave 2550 - 2100 = 450, so left is 225. Five rows leave 3300
    // - 2625 = 675, so top is 337 and 338 pixels stay below.
    const std::int32_t left =
        (static_cast<std::int32_t>(page.width) - grid.columns * grid.cell_width) / 2;
    const std::int32_t top =
        (static_cast<std::int32_t>(page.height) - grid.rows * grid.cell_height) / 2;
    std::vector<CellRect> cells;
    for (std::int32_t row = 0; row < grid.rows; ++row) {
        for (std::int32_t column = 0; column < grid.columns; ++column)
            cells.push_back({left + column * grid.cell_width, top + row * grid.cell_height,
                             grid.cell_width, grid.cell_height});
    }
    return cells;
}

}  // namespace

PageSize page_size(Paper paper) {
    return paper == Paper::Letter ? PageSize{2550, 3300} : PageSize{2480, 3508};
}

std::uint32_t codes_per_page(SheetTemplate template_) {
    // Indexed by the numeric value of the template, so the order here must follow the enum.
    constexpr std::array<std::uint32_t, 6> kCapacity{1, 1, 2, 4, 10, 20};
    return kCapacity[static_cast<std::size_t>(template_)];
}

std::uint32_t sheet_code_px(SheetTemplate template_, Paper paper) {
    // The cast drops the fraction: 0.36 of the A4 width of 2480 is 892.8 and gives 892.
    const auto page_share = [&](float share) {
        return static_cast<std::uint32_t>(static_cast<float>(page_size(paper).width) * share);
    };
    switch (template_) {
        case SheetTemplate::Sign:
            return page_share(0.70f);
        case SheetTemplate::TableTent:
            return page_share(0.45f);
        case SheetTemplate::Flyer:
            return 1470;
        case SheetTemplate::MiniSign:
            return page_share(0.36f);
        case SheetTemplate::Cards:
            return 510;
        case SheetTemplate::Stickers:
            return 450;
    }
    return 450;
}

std::vector<CellRect> sheet_cell_rects(SheetTemplate template_, Paper paper) {
    const PageSize page = page_size(paper);
    const auto w = static_cast<std::int32_t>(page.width);
    const auto h = static_cast<std::int32_t>(page.height);
    switch (template_) {
        case SheetTemplate::Sign:
            return {{0, 0, w, h}};
        case SheetTemplate::TableTent:
            // A single cell on the lower half. draw_item does not read it for this template, since
            // place_table_tent fills both halves itself.
            return {{0, h / 2, w, h / 2}};
        case SheetTemplate::Flyer:
            return {{0, 0, w, h / 2}, {0, h / 2, w, h / 2}};
        case SheetTemplate::MiniSign:
            return {{0, 0, w / 2, h / 2},
                    {w / 2, 0, w / 2, h / 2},
                    {0, h / 2, w / 2, h / 2},
                    {w / 2, h / 2, w / 2, h / 2}};
        case SheetTemplate::Cards:
            return centred_grid(kCardGrid, page);
        case SheetTemplate::Stickers:
            return centred_grid(kStickerGrid, page);
    }
    return {};
}

}  // namespace zemlitra
