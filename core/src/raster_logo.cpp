/*
 * Lays an opaque plate with rounded corners over the middle of a code picture and blends the logo,
 * scaled in proportion, on top. Everything is derived from the canvas width, so the canvas must be
 * square, with four bytes per pixel.
 */
#include "raster_logo.hpp"

#include <algorithm>
#include <cmath>

#include "raster_coverage.hpp"
#include "zemlitra/resample.hpp"

namespace zemlitra {

namespace {

// 22 % of the side, less for a wide quiet zone, never under 60 % of that.
std::uint32_t logo_size(std::uint32_t px, std::uint32_t quiet_zone) {
    // A quiet zone of 4 gives 1 - 8 / 50 = 0.84, so at 1000 px the logo gets 185 px. From a quiet
    // zone of 10 on, the factor stays at 0.6.
    const float scale = std::max(1.0f + (2.0f * static_cast<float>(quiet_zone)) / -50.0f, 0.6f);
    return to_u32(std::round(scale * (static_cast<float>(px) * 0.22f)));
}

void draw_plate(Bitmap& canvas, std::uint32_t plate, Rgb colour) {
    const float r = 0.22f * static_cast<float>(plate);
    const float far = static_cast<float>(plate) - r;
    // The caller must ensure that the plate fits the canvas, as the unsigned difference would wrap
    // otherwise.
    const std::uint32_t offset = (canvas.width - plate) / 2;
    for (std::uint32_t j = 0; j < plate; ++j) {
        for (std::uint32_t i = 0; i < plate; ++i) {
            const float u = static_cast<float>(i) + 0.5f;
            const float v = static_cast<float>(j) + 0.5f;
            // Zero along the straight part of the plate; near a corner it is the distance from the
            // centre of the corner's circle.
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

// At least 1, so that a very thin logo does not vanish: a side of 2 scaled by 0.185 would round to
// 0.
std::uint32_t scaled_side(std::uint32_t side, float scale) {
    return std::max<std::uint32_t>(1, to_u32(std::round(static_cast<float>(side) * scale)));
}

}  // namespace

void draw_logo(Bitmap& canvas, const Bitmap& logo, const Style& style) {
    const std::uint32_t px = canvas.width;
    const std::uint32_t size = logo_size(px, style.quiet_zone);
    const std::uint32_t plate = size + static_cast<std::uint32_t>(0.16f * static_cast<float>(size));
    if (plate > 0 && plate <= px)
        draw_plate(canvas, plate, style.bg.value_or(Rgb{255, 255, 255}));
    // The plate is already drawn at this point and stays even if the logo has no pixels.
    if (logo.width == 0 || logo.height == 0)
        return;
    // One factor for both sides keeps the proportions, and the longer side comes out at the target
    // size. The check above rules out a division by zero.
    const float scale =
        static_cast<float>(size) / static_cast<float>(std::max(logo.width, logo.height));
    const Bitmap resized = resize(logo, scaled_side(logo.width, scale),
                                  scaled_side(logo.height, scale), ResizeFilter::Lanczos3);
    composite_over(canvas, resized, (std::int64_t{px} - resized.width) / 2,
                   (std::int64_t{px} - resized.height) / 2);
}

}  // namespace zemlitra
