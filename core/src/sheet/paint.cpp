/*
 * Draws guides and codes onto an RGB page and cuts off what falls outside it. The guide lines go
 * pixel by pixel through set_pixel, which ignores positions off the page. Codes take a faster
 * path: blit_qr_image works out the visible part once, takes the scaled picture from ScaledCode
 * and then walks plain pointers. The page has no alpha, so transparent parts of a code are mixed
 * into what is already there.
 */
#include "sheet/paint.hpp"

#include <algorithm>

#include "zemlitra/resample.hpp"

namespace zemlitra {

namespace {

constexpr Rgb kCutGuideColour{215, 215, 222};
constexpr Rgb kFoldLineColour{190, 190, 200};
constexpr std::uint32_t kFoldDash = 24;

// Null for a position off the page. The coordinates are 64-bit so that sums of cell positions and
// sizes can be tested here without overflowing first.
std::uint8_t* pixel_at(PageImage& page, std::int64_t x, std::int64_t y) {
    if (x < 0 || y < 0 || x >= page.width || y >= page.height)
        return nullptr;
    return &page.pixels[(static_cast<std::size_t>(y) * page.width + static_cast<std::size_t>(x)) *
                        3];
}

void set_pixel(PageImage& page, std::int64_t x, std::int64_t y, Rgb colour) {
    if (std::uint8_t* pixel = pixel_at(page, x, y)) {
        pixel[0] = colour.r;
        pixel[1] = colour.g;
        pixel[2] = colour.b;
    }
}

std::uint8_t blend_over(std::uint8_t source, std::uint8_t alpha, std::uint8_t old) {
    // Worked out in int, then divided, so the fraction is dropped: black at alpha 128 over white
    // gives (0 + 255 * 127) / 255 = 127.
    return static_cast<std::uint8_t>((source * alpha + old * (255 - alpha)) / 255);
}

}  // namespace

void draw_cut_guide(PageImage& page, CellRect cell) {
    // The last column inside the cell: x 225 and width 525 give 749. The touching cell starts at
    // 750 and draws its own edge there, so the line between them is two pixels wide.
    const std::int64_t right = std::int64_t{cell.x} + cell.w - 1;
    const std::int64_t bottom = std::int64_t{cell.y} + cell.h - 1;
    for (std::int64_t x = cell.x; x <= right; ++x) {
        set_pixel(page, x, cell.y, kCutGuideColour);
        set_pixel(page, x, bottom, kCutGuideColour);
    }
    for (std::int64_t y = cell.y; y <= bottom; ++y) {
        set_pixel(page, cell.x, y, kCutGuideColour);
        set_pixel(page, right, y, kCutGuideColour);
    }
}

void draw_fold_line(PageImage& page, std::int32_t y, std::uint32_t length) {
    // Three rows with y in the middle. Dashes and gaps are both 24 pixels: x 0 to 23 is drawn, 24
    // to 47 is left out.
    for (std::int64_t row = std::int64_t{y} - 1; row <= std::int64_t{y} + 1; ++row) {
        for (std::uint32_t x = 0; x < length; ++x) {
            if ((x / kFoldDash) % 2 == 0)
                set_pixel(page, x, row, kFoldLineColour);
        }
    }
}

const Bitmap& ScaledCode::at_side(std::uint32_t side) {
    // The returned reference shows the new picture after a call with another side. Side 0 matches
    // the initial state and gives the empty bitmap, which is why blit_qr_image turns it away
    // first.
    if (side_ != side) {
        // Shrinking needs averaging over source pixels; enlarging repeats them, which keeps the
        // edges of the code hard.
        const ResizeFilter filter =
            code_->width >= side ? ResizeFilter::Lanczos3 : ResizeFilter::Nearest;
        scaled_ = resize(*code_, side, side, filter);
        side_ = side;
    }
    return scaled_;
}

void blit_qr_image(PageImage& page, const Bitmap& code, std::int32_t x, std::int32_t y,
                   std::uint32_t side) {
    // A cache for this one call, so repeated calls scale the code again.
    ScaledCode scaled(code);
    blit_qr_image(page, scaled, x, y, side);
}

void blit_qr_image(PageImage& page, ScaledCode& code, std::int32_t x, std::int32_t y,
                   std::uint32_t side) {
    if (side == 0 || code.source().width == 0 || code.source().height == 0)
        return;
    const Bitmap& scaled = code.at_side(side);
    // The part of the code that lies on the page.
    const std::int64_t first_column = std::max<std::int64_t>(0, -std::int64_t{x});
    // At x = 2300 on a page 2550 wide, a code of side 450 shows columns 0 to 249; at x = -10 it
    // starts with column 10.
    const std::int64_t end_column = std::min<std::int64_t>(side, std::int64_t{page.width} - x);
    const std::int64_t first_row = std::max<std::int64_t>(0, -std::int64_t{y});
    const std::int64_t end_row = std::min<std::int64_t>(side, std::int64_t{page.height} - y);
    for (std::int64_t row = first_row; row < end_row; ++row) {
        const std::uint8_t* source = &scaled.pixels[(static_cast<std::size_t>(row) * side +
                                                     static_cast<std::size_t>(first_column)) *
                                                    4];
        // Null when the code lies wholly to the right of the page; the column range is empty then,
        // so the pointer is not used.
        std::uint8_t* target = pixel_at(page, x + first_column, y + row);
        for (std::int64_t column = first_column; column < end_column;
             ++column, source += 4, target += 3) {
            const std::uint8_t alpha = source[3];
            if (alpha == 255) {
                target[0] = source[0];
                target[1] = source[1];
                target[2] = source[2];
            } else if (alpha != 0) {
                for (int channel = 0; channel < 3; ++channel)
                    target[channel] = blend_over(source[channel], alpha, target[channel]);
            }
        }
    }
}

}  // namespace zemlitra
