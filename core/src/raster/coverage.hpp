#pragma once

// Supersampled coverage of rounded squares in float masks.

#include <cstdint>

namespace zemlitra {

// Pixels [begin, end) along one axis touched by a shape from `start` over
// `side` pixels, clipped to the picture.
struct PixelSpan {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
    std::uint32_t size() const { return end > begin ? end - begin : 0; }
};

PixelSpan covered_span(float start, float side, std::uint32_t px);

// A rectangle of a px x px mask kept in its own rows of `width` values,
// starting at picture pixel (left, top).
struct MaskWindow {
    float* values;
    std::uint32_t left;
    std::uint32_t top;
    std::uint32_t width;
    std::uint32_t height;
};

// Adds the coverage of the rounded square into the pixels of the window;
// the rest of the square is left out.
void add_rounded_rect(MaskWindow window, std::uint32_t px, float x, float y, float side,
                      float fraction);

// Float to unsigned 32-bit: truncated, negative to 0, saturated at the top.
std::uint32_t to_u32(float value);

}  // namespace zemlitra
