#pragma once

// The product picture and the window icon, embedded as PNG.

#include <cstdint>
#include <optional>
#include <span>

#include "zemlitra/model.hpp"

namespace zemlitra {

std::span<const std::uint8_t> product_picture_png();  // 256 x 256
std::span<const std::uint8_t> window_icon_png();      // 64 x 64

// 8-bit RGBA, or none when the bytes do not decode.
std::optional<Bitmap> decode_png_rgba(std::span<const std::uint8_t> png);

}  // namespace zemlitra
