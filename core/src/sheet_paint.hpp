#pragma once

// Shared pieces of sheet drawing inside the engine.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "zemlitra/sheet.hpp"
#include "zemlitra/text_draw.hpp"

namespace zemlitra {

// Detail lines and footers.
inline constexpr Rgb kSheetTextColour{0x2B, 0x21, 0x60};

// The wording of one cell, resolved from the item and the sheet.
struct CellTexts {
    std::string_view headline;
    std::span<const std::string> details;
    std::string_view footer;
};

struct CellTextSizes {
    float headline = 0;
    float details = 0;
    float footer = 0;
};

// The one-pixel outline on the cell's own border pixels.
void draw_cut_guide(PageImage& page, CellRect cell);
// The centred sign layout (scale 1 for a sign, 0.5 for a mini sign);
// returns the y below the last text drawn.
std::int32_t draw_card(PageImage& page, CellRect cell, const CellTexts& texts, const Bitmap& code,
                       Rgb accent, float scale);
// Code on the left, left-aligned wording on the right (flyers and cards).
void draw_sheet_cell(PageImage& page, CellRect cell, const CellTexts& texts, const Bitmap& code,
                     CellTextSizes sizes, std::uint32_t headline_lines, float margin_factor,
                     Rgb accent);

}  // namespace zemlitra
