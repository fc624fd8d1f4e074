/*
 * Hands out two embedded PNG pictures as byte views and decodes PNG bytes into RGBA bitmaps.
 */
#include "app/shell/icon.hpp"

#include "zemlitra/embedded_asset.hpp"
#include "zemlitra/picture.hpp"
#include "zemlitra/resample.hpp"

ZEMLITRA_DECLARE_ASSET(icon_64)
ZEMLITRA_DECLARE_ASSET(icon_256)

namespace zemlitra {

std::span<const std::uint8_t> product_picture_png() {
    return ZEMLITRA_ASSET(icon_256);
}

std::span<const std::uint8_t> window_icon_png() {
    return ZEMLITRA_ASSET(icon_64);
}

// The decoder's error is dropped: the caller learns that decoding failed, not why.
std::optional<Bitmap> decode_png_rgba(std::span<const std::uint8_t> png) {
    Expected<Bitmap, CoreError> picture = decode_image_bytes(png);
    if (!picture)
        return std::nullopt;
    return to_rgba8(*picture);
}

}  // namespace zemlitra
