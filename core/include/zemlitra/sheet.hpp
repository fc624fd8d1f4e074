#pragma once

// Print sheets: six templates of codes with their wording on Letter or A4
// pages at 300 dpi.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "zemlitra/model.hpp"
#include "zemlitra/page_image.hpp"

namespace zemlitra {

enum class SheetTemplate : std::uint8_t { Sign, TableTent, Flyer, MiniSign, Cards, Stickers };
enum class Paper : std::uint8_t { Letter, A4 };

inline constexpr Rgb kDefaultSheetAccent{0xD9, 0x82, 0x1A};

struct Sheet {
    SheetTemplate template_ = SheetTemplate::Sign;
    Paper paper = Paper::A4;
    std::string headline;
    std::vector<std::string> details;
    std::string footer;
    Rgb accent = kDefaultSheetAccent;
    bool guides = true;
    friend bool operator==(const Sheet&, const Sheet&) = default;
};

// One code in one cell; the overrides replace the sheet's headline and
// details when present (present and empty lines: no detail lines).
struct SheetItem {
    std::optional<std::string> headline;
    std::optional<std::vector<std::string>> lines;
    std::reference_wrapper<const Bitmap> image;
};

struct CellRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t w = 0;
    std::int32_t h = 0;
    friend bool operator==(const CellRect&, const CellRect&) = default;
};

struct PageSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// 2550 x 3300 (Letter) or 2480 x 3508 (A4) pixels.
PageSize page_size(Paper paper);
// 1, 1, 2, 4, 10 and 20.
std::uint32_t codes_per_page(SheetTemplate template_);
// The side in pixels a code is rendered at for the template's cells: 1785,
// 1147, 1470, 918, 510 and 450 on Letter; 1736, 1116, 1470, 892, 510 and 450
// on A4.
std::uint32_t sheet_code_px(SheetTemplate template_, Paper paper);
std::vector<CellRect> sheet_cell_rects(SheetTemplate template_, Paper paper);

// The items in chunks of one page each; no items give no pages.
std::vector<PageImage> render_sheets(const Sheet& sheet, std::span<const SheetItem> items);
// One page with the code in every cell of the template.
std::vector<PageImage> render_layout_preview(const Sheet& sheet, const Bitmap& code);
// Item i goes into cell i; extra items are ignored, extra cells stay white.
PageImage render_sheet_page(const Sheet& sheet, std::span<const SheetItem> items);

// Scales the code to side x side (Lanczos3 when shrinking or equal, nearest
// when enlarging) and blends it with its alpha, top-left at (x, y).
void blit_qr_image(PageImage& page, const Bitmap& code, std::int32_t x, std::int32_t y,
                   std::uint32_t side);
// Dashes of 24 px on the rows y - 1 to y + 1 from x = 0.
void draw_fold_line(PageImage& page, std::int32_t y, std::uint32_t length);

}  // namespace zemlitra
