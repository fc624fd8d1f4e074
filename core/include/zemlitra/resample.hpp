#pragma once

// Pixel format conversion, resizing and compositing of Bitmaps.

#include <cstdint>

#include "zemlitra/model.hpp"

namespace zemlitra {

enum class ResizeFilter : std::uint8_t { Lanczos3, Triangle, Nearest };

// The same picture as 8-bit RGBA (16-bit samples keep their high byte).
Bitmap to_rgba8(const Bitmap& source);

// Resizes to exactly width x height (each at least 1) into 8-bit RGBA with
// a separable filter; when shrinking, the filter's support grows with the
// scale factor. Colours are filtered weighted by alpha.
Bitmap resize(const Bitmap& source, std::uint32_t width, std::uint32_t height, ResizeFilter filter);

// Resizes with Lanczos3 so that the longer side is `longest`, keeping the
// aspect; each side is at least 1.
Bitmap resize_to_longest_side(const Bitmap& source, std::uint32_t longest);

// Source-over compositing with straight alpha of an 8-bit RGBA picture onto
// another, with the source's top-left pixel at (x, y); pixels outside the
// destination are skipped.
void composite_over(Bitmap& destination, const Bitmap& source, std::int64_t x, std::int64_t y);

}  // namespace zemlitra
