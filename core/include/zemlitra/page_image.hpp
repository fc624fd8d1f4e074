#pragma once

// A print page raster: 8-bit RGB, three bytes a pixel, rows top to bottom.

#include <cstdint>

#include "zemlitra/model.hpp"

namespace zemlitra {

struct PageImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    Bytes pixels;
    friend bool operator==(const PageImage&, const PageImage&) = default;
};

PageImage make_white_page(std::uint32_t width, std::uint32_t height);
// The same pixels as 8-bit RGBA, fully opaque.
Bitmap page_to_rgba(const PageImage& page);

}  // namespace zemlitra
