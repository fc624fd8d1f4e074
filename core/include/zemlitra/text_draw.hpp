#pragma once

// Wrapped, shrink-to-fit text drawn straight into a page raster.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "zemlitra/model.hpp"
#include "zemlitra/page_image.hpp"

namespace zemlitra {

using FontBytes = std::span<const std::uint8_t>;

// Wraps at single spaces so that each line fits `width` at `size`; a word
// wider than that stands alone on its line. "\n" starts a new paragraph.
std::vector<std::string> layout_text_lines(std::string_view text, FontBytes font,
                                           std::int32_t width, float size);

// Draws the text with its top at y, shrunk until it fits `max_lines` lines
// (then cut with an ellipsis), and returns the y below the block. `size` is
// the height from descender to ascender in pixels. draw_text centres every
// line on x; draw_text_block starts every line at x. A blank text draws
// nothing and returns y.
std::int32_t draw_text(PageImage& page, std::string_view text, FontBytes font, std::int32_t x,
                       float size, std::int32_t y, std::int32_t width, Rgb colour,
                       std::uint32_t max_lines);
std::int32_t draw_text_block(PageImage& page, std::string_view text, FontBytes font, std::int32_t x,
                             float size, std::int32_t y, std::int32_t width, Rgb colour,
                             std::uint32_t max_lines);

}  // namespace zemlitra
