#pragma once

// Reading back page rasters and RGBA bitmaps in the core tests.

#include <algorithm>
#include <array>
#include <cstdint>

#include "zemlitra/model.hpp"
#include "zemlitra/page_image.hpp"

namespace zemlitra::testing {

using Rgb3 = std::array<std::uint8_t, 3>;
using Rgba4 = std::array<std::uint8_t, 4>;

inline constexpr Rgb3 kWhite{255, 255, 255};

inline Rgb3 pixel(const PageImage& page, std::uint32_t x, std::uint32_t y) {
    const std::size_t i = (std::size_t{y} * page.width + x) * 3;
    return {page.pixels[i], page.pixels[i + 1], page.pixels[i + 2]};
}

inline Rgba4 pixel(const Bitmap& bitmap, std::uint32_t x, std::uint32_t y) {
    const std::size_t i = (std::size_t{y} * bitmap.width + x) * 4;
    return {bitmap.pixels[i], bitmap.pixels[i + 1], bitmap.pixels[i + 2], bitmap.pixels[i + 3]};
}

// An RGBA bitmap of one colour.
inline Bitmap solid_rgba(std::uint32_t width, std::uint32_t height, Rgba4 rgba) {
    Bitmap bitmap = make_rgba(width, height);
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4)
        std::copy(rgba.begin(), rgba.end(), bitmap.pixels.begin() + static_cast<long>(i));
    return bitmap;
}

// Pixels of exactly this colour inside [x0, x1) x [y0, y1).
inline std::size_t count_colour(const PageImage& page, Rgb3 colour, std::uint32_t x0,
                                std::uint32_t y0, std::uint32_t x1, std::uint32_t y1) {
    std::size_t count = 0;
    for (std::uint32_t y = y0; y < y1; ++y) {
        for (std::uint32_t x = x0; x < x1; ++x)
            count += pixel(page, x, y) == colour ? 1 : 0;
    }
    return count;
}

inline std::size_t count_colour(const PageImage& page, Rgb3 colour) {
    return count_colour(page, colour, 0, 0, page.width, page.height);
}

// The smallest box holding every pixel that is not white; all zero on a
// white page.
struct InkBox {
    std::uint32_t left = 0;
    std::uint32_t top = 0;
    std::uint32_t right = 0;   // one past the last column
    std::uint32_t bottom = 0;  // one past the last row
    bool empty() const { return right == 0; }
};

inline InkBox ink_box(const PageImage& page) {
    InkBox box{page.width, page.height, 0, 0};
    for (std::uint32_t y = 0; y < page.height; ++y) {
        for (std::uint32_t x = 0; x < page.width; ++x) {
            if (pixel(page, x, y) == kWhite)
                continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x + 1);
            box.bottom = std::max(box.bottom, y + 1);
        }
    }
    return box.right == 0 ? InkBox{} : box;
}

}  // namespace zemlitra::testing
