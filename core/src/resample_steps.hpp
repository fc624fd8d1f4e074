#pragma once

// The steps of resizing and compositing, in files of their own.

#include <cstdint>

#include "zemlitra/model.hpp"
#include "zemlitra/resample.hpp"

namespace zemlitra {

// One row of any pixel format as 8-bit RGBA (16-bit samples keep their high
// byte).
void row_to_rgba8(const Bitmap& source, std::uint32_t y, std::uint8_t* out);

// Rounded to the nearest whole value, halves away from zero, within 0 to 255.
inline std::uint8_t to_byte(float value) {
    const float clamped = value < 0.0f ? 0.0f : value > 255.0f ? 255.0f : value;
    const auto whole = static_cast<std::int32_t>(clamped);
    return static_cast<std::uint8_t>(whole + (clamped - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

// Resizes with a separable filter into 8-bit RGBA, colours weighted by
// alpha; `filter` is Lanczos3 or Triangle.
Bitmap resize_filtered(const Bitmap& source, std::uint32_t width, std::uint32_t height,
                       ResizeFilter filter);

}  // namespace zemlitra
