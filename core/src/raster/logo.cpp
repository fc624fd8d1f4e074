/*
 * Puts a logo in the middle of a finished code picture: first an opaque plate with rounded
 * corners, then the scaled logo blended over it. All sizes follow from the width of the canvas,
 * which must be square and hold four bytes per pixel.
 */
#include "raster/logo.hpp"

#include <algorithm>
#include <cmath>

#include "raster/code_layout.hpp"
#include "raster/coverage.hpp"
#include "zemlitra/resample.hpp"

namespace zemlitra {

namespace {

std::uint32_t logo_size(std::uint32_t px, std::uint32_t quiet_zone) {
    return to_u32(std::round(logo_side(static_cast<float>(px), quiet_zone)));
}

void draw_plate(Bitmap& canvas, std::uint32_t plate, Rgb colour) {
    const float r = kPlateRadiusShare * static_cast<float>(plate);
    const float far = static_cast<float>(plate) - r;
    // Needs a plate no wider than the canvas, or the unsigned difference wraps; draw_logo checks
    // this first.
    const std::uint32_t offset = (canvas.width - plate) / 2;
    for (std::uint32_t j = 0; j < plate; ++j) {
        for (std::uint32_t i = 0; i < plate; ++i) {
            const float u = static_cast<float>(i) + 0.5f;
            const float v = static_cast<float>(j) + 0.5f;
            // Offset of the pixel centre from the plate's inner part; it is 0 except near the
            // corners.
            const float du = u - std::min(std::max(u, r), far);
            const float dv = v - std::min(std::max(v, r), far);
            if (du * du + dv * dv > r * r)
                continue;
            std::uint8_t* pixel =
                canvas.pixels.data() + (std::size_t{offset + j} * canvas.width + offset + i) * 4;
            pixel[0] = colour.r;
            pixel[1] = colour.g;
            pixel[2] = colour.b;
            pixel[3] = 255;
        }
    }
}

}  // namespace

void draw_logo(Bitmap& canvas, const Bitmap& logo, const Style& style) {
    const std::uint32_t px = canvas.width;
    const std::uint32_t size = logo_size(px, style.quiet_zone);
    // The plate is 16 % larger than the logo, rounded down. For 1000 px and a quiet zone of 4, the
    // logo gets 185 px and the plate 185 + 29 = 214.
    const std::uint32_t plate = size + static_cast<std::uint32_t>(0.16f * static_cast<float>(size));
    if (plate > 0 && plate <= px)
        draw_plate(canvas, plate, plate_colour(style));
    // A logo without pixels leaves the plate empty.
    if (logo.width == 0 || logo.height == 0)
        return;
    const Bitmap resized = resize_to_longest_side(logo, size);
    // Each axis is centred by itself, since the shorter side of the logo leaves more room.
    composite_over(canvas, resized, (std::int64_t{px} - resized.width) / 2,
                   (std::int64_t{px} - resized.height) / 2);
}

}  // namespace zemlitra
