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

// A code of the page and its picture at the side it was last drawn at: the
// cells of a page that share a code and a side scale it only once.
class ScaledCode {
  public:
    explicit ScaledCode(const Bitmap& code) : code_(&code) {}
    const Bitmap& source() const { return *code_; }
    // The code scaled to side x side as blit_qr_image scales it.
    const Bitmap& at_side(std::uint32_t side);

  private:
    const Bitmap* code_;
    std::uint32_t side_ = 0;
    Bitmap scaled_;
};

void blit_qr_image(PageImage& page, ScaledCode& code, std::int32_t x, std::int32_t y,
                   std::uint32_t side);
// The one-pixel outline on the cell's own border pixels.
void draw_cut_guide(PageImage& page, CellRect cell);
// The centred sign layout (scale 1 for a sign, 0.5 for a mini sign);
// returns the y below the last text drawn.
std::int32_t draw_card(PageImage& page, CellRect cell, const CellTexts& texts, ScaledCode& code,
                       Rgb accent, float scale);
// Code on the left, left-aligned wording on the right (flyers and cards).
void draw_sheet_cell(PageImage& page, CellRect cell, const CellTexts& texts, ScaledCode& code,
                     CellTextSizes sizes, std::uint32_t headline_lines, float margin_factor,
                     Rgb accent);

}  // namespace zemlitra
