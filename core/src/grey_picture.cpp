/*
 * Turns an RGBA bitmap into one grey byte per pixel, blending each pixel over white first and
 * reusing the last result while the colour stays the same.
 */
#include "grey_picture.hpp"

#include <algorithm>
#include <cstring>

namespace zemlitra {

namespace {

std::uint8_t grey_value(const std::uint8_t* rgba) {
    const float a = static_cast<float>(rgba[3]) / 255.0f;
    const float w = (1.0f - a) * 255.0f;
    const float value = 0.299f * (static_cast<float>(rgba[0]) * a + w) +
                        0.587f * (static_cast<float>(rgba[1]) * a + w) +
                        0.114f * (static_cast<float>(rgba[2]) * a + w);
    // The cast drops the fraction: opaque red gives 0.299 * 255 = 76.245, stored as 76. Clamping
    // first keeps the conversion within a byte's range.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

}  // namespace

GreyPicture grey_picture(const Bitmap& rgba) {
    GreyPicture grey{rgba.width, rgba.height, {}};
    grey.values.resize(std::size_t{rgba.width} * rgba.height);
    // Rendered codes hold long runs of one colour: each run is worked out once.
    std::uint32_t last_rgba = 0;
    // Seeded with the real grey of an all-zero pixel, so a picture starting with one needs no
    // special case.
    std::uint8_t last_grey = grey_value(reinterpret_cast<const std::uint8_t*>(&last_rgba));
    for (std::size_t p = 0; p < grey.values.size(); ++p) {
        std::uint32_t value;
        std::memcpy(&value, rgba.pixels.data() + p * 4, 4);
        if (value != last_rgba) {
            last_rgba = value;
            last_grey = grey_value(rgba.pixels.data() + p * 4);
        }
        grey.values[p] = last_grey;
    }
    return grey;
}

}  // namespace zemlitra
