#pragma once

// Picture files in and out: decoding within fixed limits, the logo form a
// design stores, and PNG encoding.

#include <cstddef>
#include <cstdint>
#include <span>

#include "zemlitra/expected.hpp"
#include "zemlitra/model.hpp"

namespace zemlitra {

inline constexpr std::size_t kMaxPictureFileBytes = 20 * 1024 * 1024;
inline constexpr std::uint32_t kMaxPictureSide = 8192;
inline constexpr std::size_t kMaxPictureMemoryBytes = 300 * 1024 * 1024;

// PNG, JPEG, GIF (first frame), WebP (first frame) or BMP, chosen by the file
// signature. Keeps the file's pixel format. Every failure is BadLogo.
Expected<Bitmap, CoreError> decode_image_bytes(std::span<const std::uint8_t> bytes);

// At most 512 pixels a side, squared on a transparent canvas, as PNG.
Expected<Bytes, CoreError> prepare_logo_png(std::span<const std::uint8_t> bytes);

// PNG in the picture's own pixel format; a failure is a fatal fault.
Bytes encode_png(const Bitmap& bitmap);

}  // namespace zemlitra
