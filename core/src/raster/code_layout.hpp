#pragma once

// Where the parts of a styled code sit: shared by the raster and the vector
// documents so that both draw the same picture.

#include <algorithm>
#include <cstdint>

#include "zemlitra/model.hpp"
#include "zemlitra/qr.hpp"

namespace zemlitra {

inline constexpr std::uint64_t kFinderSide = 7;

// Side of the code in modules, quiet zone included.
inline std::uint64_t side_modules(const QrMatrix& matrix, const Style& style) {
    return matrix.width + 2 * std::uint64_t{style.quiet_zone};
}

// The three 7 x 7 finder squares of an n x n symbol, drawn as eyes.
inline bool in_finder_area(std::uint64_t column, std::uint64_t row, std::uint64_t n) {
    const bool left = column < kFinderSide;
    const bool top = row < kFinderSide;
    const bool right = column >= n - kFinderSide;
    const bool bottom = row >= n - kFinderSide;
    return (top && (left || right)) || (bottom && left);
}

// The logo square's side for a code `side` long: 22 % of it, less for a
// wide quiet zone, never under 60 % of that.
inline float logo_side(float side, std::uint32_t quiet_zone) {
    const float scale = std::max(1.0f + (2.0f * static_cast<float>(quiet_zone)) / -50.0f, 0.6f);
    return scale * (side * 0.22f);
}

// The plate's corner radius as a share of its side.
inline constexpr float kPlateRadiusShare = 0.22f;

inline Rgb plate_colour(const Style& style) {
    return style.bg.value_or(Rgb{255, 255, 255});
}

}  // namespace zemlitra
