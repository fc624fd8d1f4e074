/*
 * Hands out the embedded icon pictures as PNG bytes and decodes PNG data into an RGBA bitmap, or
 * nothing when decoding fails.
 */
#include "app/icon.hpp"

#include <stb_image.h>

#include <cstring>

#include "zemlitra/embedded_asset.hpp"

ZEMLITRA_DECLARE_ASSET(icon_64)
ZEMLITRA_DECLARE_ASSET(icon_256)

namespace zemlitra {

std::span<const std::uint8_t> product_picture_png() {
    return ZEMLITRA_ASSET(icon_256);
}

std::span<const std::uint8_t> window_icon_png() {
    return ZEMLITRA_ASSET(icon_64);
}

std::optional<Bitmap> decode_png_rgba(std::span<const std::uint8_t> png) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds; `channels` only receives the file's own
    // count.
    stbi_uc* pixels = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width,
                                            &height, &channels, 4);
    if (pixels == nullptr) {
        return std::nullopt;
    }
    Bitmap bitmap =
        make_rgba(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height));
    std::memcpy(bitmap.pixels.data(), pixels, bitmap.pixels.size());
    // The decoder's buffer is released only after its pixels were copied.
    stbi_image_free(pixels);
    return bitmap;
}

}  // namespace zemlitra
