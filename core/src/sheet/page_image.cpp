/*
 * Makes white pages of three bytes per pixel, row by row without padding, and widens them to
 * opaque RGBA.
 */
#include "zemlitra/page_image.hpp"

#include <algorithm>

namespace zemlitra {

PageImage make_white_page(std::uint32_t width, std::uint32_t height) {
    // Widening the first factor makes the whole product run in size_t.
    return {width, height, Bytes(std::size_t{width} * height * 3, 255)};
}

Bitmap page_to_rgba(const PageImage& page) {
    Bitmap bitmap = make_rgba(page.width, page.height);
    const std::size_t pixel_count = std::size_t{page.width} * page.height;
    for (std::size_t i = 0; i < pixel_count; ++i) {
        std::copy_n(&page.pixels[i * 3], 3, &bitmap.pixels[i * 4]);
        bitmap.pixels[i * 4 + 3] = 255;
    }
    return bitmap;
}

}  // namespace zemlitra
