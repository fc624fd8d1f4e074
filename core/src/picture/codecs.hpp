#pragma once

// The decoders behind decode_image_bytes and the PNG writer. Each decoder
// checks the picture limits from the file header before it allocates pixels
// and gives none for damaged data.

#include <cstdint>
#include <optional>
#include <span>

#include "zemlitra/model.hpp"
#include "zemlitra/picture.hpp"

namespace zemlitra {

using ByteSpan = std::span<const std::uint8_t>;

// Whether a picture of this size and pixel size fits the side and memory
// limits, with `extra_bytes` more that its decoder needs at once.
bool within_picture_limits(std::uint64_t width, std::uint64_t height, std::size_t pixel_bytes,
                           std::uint64_t extra_bytes = 0);

// A zero-filled picture; call only within the limits.
Bitmap blank_bitmap(std::uint32_t width, std::uint32_t height, PixelFormat format);

std::optional<Bitmap> decode_png(ByteSpan bytes);
std::optional<Bitmap> decode_jpeg(ByteSpan bytes);
std::optional<Bitmap> decode_gif(ByteSpan bytes);
std::optional<Bitmap> decode_webp(ByteSpan bytes);
std::optional<Bitmap> decode_bmp(ByteSpan bytes);

std::optional<Bytes> write_png(const Bitmap& bitmap);

}  // namespace zemlitra
