#pragma once

// Shared pieces of sheet drawing inside the engine.

#include "zemlitra/sheet.hpp"
#include "zemlitra/text_draw.hpp"

namespace zemlitra {

// Detail lines and footers.
inline constexpr Rgb kSheetTextColour{0x2B, 0x21, 0x60};

// The one-pixel outline on the cell's own border pixels.
void draw_cut_guide(PageImage& page, CellRect cell);

}  // namespace zemlitra
