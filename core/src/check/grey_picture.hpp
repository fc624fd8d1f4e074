#pragma once

// The grey picture that both QR code readers are given.

#include <cstdint>
#include <vector>

#include "zemlitra/model.hpp"

namespace zemlitra {

struct GreyPicture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> values;  // one per pixel, row by row
};

// An 8-bit RGBA picture composited over white and weighted by the Rec. 601
// luma coefficients, truncated to whole values.
GreyPicture grey_picture(const Bitmap& rgba);

}  // namespace zemlitra
