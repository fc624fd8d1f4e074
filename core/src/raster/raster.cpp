/*
 * Draws a QR matrix as a square RGBA picture, one band of up to 32 pixel rows at a time. For each
 * band a reused mask is cleared, filled with the coverage of dots and eyes, and turned into
 * colours. The eyes are worked out once beforehand, because they can reach across several bands
 * and their ring needs a subtraction that must not touch the dots. The logo follows after the last
 * band, as it needs the whole canvas.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "raster/code_layout.hpp"
#include "raster/coverage.hpp"
#include "raster/logo.hpp"
#include "zemlitra/render.hpp"

namespace zemlitra {

namespace {

// Pixel rows worked out at once: the mask of a band stays in the cache.
constexpr std::uint32_t kBandRows = 32;

struct Geometry {
    std::uint64_t modules;  // per side of the symbol
    float module_size;
    float origin;  // of the symbol, on both axes
};

// The picture's side is shared out among all modules, quiet zone included. For example, 300 px
// over 25 modules with a quiet zone of 0 gives 12 px each; the size may also be a fraction.
Geometry geometry_of(const QrMatrix& matrix, const Style& style, std::uint32_t px) {
    const float module_size =
        static_cast<float>(px) / static_cast<float>(side_modules(matrix, style));
    return {matrix.width, module_size, module_size * static_cast<float>(style.quiet_zone)};
}

struct Square {
    float x;
    float y;
    float side;
    float fraction;
};

// Both the row test and the drawing in draw_dots take their squares from here, so the test sees
// the same growth or inset as the drawn dot.
Square dot_square(DotShape dots, float x, float y, float m) {
    switch (dots) {
        case DotShape::Square:
            // 0.01 px of overlap on every side: neighbours join without seams.
            return {x - 0.01f, y - 0.01f, m + 0.02f, 0.0f};
        case DotShape::Rounded:
            return {x, y, m, 0.32f};
        case DotShape::Circle:
            break;
    }
    // With a radius of half the side the square becomes a circle, 0.88 modules wide.
    const float inset = 0.06f * m;
    return {x + inset, y + inset, m - 2.0f * inset, 0.5f};
}

// Both ranges exclude their end, so a span that ends at row 32 does not overlap a band that starts
// there.
bool overlaps(PixelSpan span, const MaskWindow& band) {
    return span.begin < band.top + band.height && span.end > band.top;
}

void draw_dots(MaskWindow band, const QrMatrix& matrix, const Style& style, const Geometry& g,
               std::uint32_t px) {
    const float m = g.module_size;
    for (std::uint64_t row = 0; row < g.modules; ++row) {
        const float y = static_cast<float>(row) * m + g.origin;
        // The vertical extent depends on y alone, so one square stands for the whole row of
        // modules. Rows outside the band are skipped before their columns are looked at.
        const Square first = dot_square(style.dots, g.origin, y, m);
        if (!overlaps(covered_span(first.y, first.side, px), band))
            continue;
        for (std::uint64_t column = 0; column < g.modules; ++column) {
            // Finder areas are covered by the ready-made eyes.
            if (!matrix.dark(column, row) || in_finder_area(column, row, g.modules))
                continue;
            const Square dot =
                dot_square(style.dots, static_cast<float>(column) * m + g.origin, y, m);
            add_rounded_rect(band, px, dot.x, dot.y, dot.side, dot.fraction);
        }
    }
}

// The coverage of one finder eye in a window of its own.
struct Eye {
    PixelSpan columns;
    PixelSpan rows;
    // Row by row, with columns.size() values in each row.
    std::vector<float> values;
};

// A ring one module thick around a core of three modules.
Eye make_eye(std::uint32_t px, float ex, float ey, float m, float fraction) {
    const float side = 7.0f * m;
    Eye eye{covered_span(ex, side, px), covered_span(ey, side, px), {}};
    const std::size_t area = std::size_t{eye.columns.size()} * eye.rows.size();
    std::vector<float> inner(area, 0.0f);
    eye.values.assign(area, 0.0f);
    const auto window = [&](std::vector<float>& values) {
        return MaskWindow{values.data(), eye.columns.begin, eye.rows.begin, eye.columns.size(),
                          eye.rows.size()};
    };
    add_rounded_rect(window(eye.values), px, ex, ey, side, fraction);
    add_rounded_rect(window(inner), px, ex + m, ey + m, 5.0f * m, fraction);
    // Taking the 5-module square from the 7-module one leaves the ring. The core is added
    // afterwards, since the subtraction would wipe it out.
    for (std::size_t i = 0; i < area; ++i)
        eye.values[i] = std::max(eye.values[i] - inner[i], 0.0f);
    add_rounded_rect(window(eye.values), px, ex + 2.0f * m, ey + 2.0f * m, 3.0f * m, fraction);
    return eye;
}

std::array<Eye, 3> make_eyes(const Style& style, const Geometry& g, std::uint32_t px) {
    const float fraction = style.round_corners ? 0.15f : 0.0f;
    const float m = g.module_size;
    // Eyes at the far end start seven modules before the end of the symbol: at module 18 of 25.
    const float far = g.origin + static_cast<float>(g.modules - kFinderSide) * m;
    return {make_eye(px, g.origin, g.origin, m, fraction), make_eye(px, far, g.origin, m, fraction),
            make_eye(px, g.origin, far, m, fraction)};
}

// Adds the rows that the eye and the band share; if there are none, top is not below bottom and
// the loop does not run. An eye on rows 40 to 109 meets the band from 96 to 127 in rows 96 to 109
// and is read from its own row 56 on. The band must start at column 0, because its left edge is
// not subtracted.
void add_eye(MaskWindow band, const Eye& eye) {
    const std::uint32_t top = std::max(eye.rows.begin, band.top);
    const std::uint32_t bottom = std::min(eye.rows.end, band.top + band.height);
    for (std::uint32_t y = top; y < bottom; ++y) {
        const float* from =
            eye.values.data() + std::size_t{y - eye.rows.begin} * eye.columns.size();
        float* to = band.values + std::size_t{y - band.top} * band.width + eye.columns.begin;
        for (std::uint32_t i = 0; i < eye.columns.size(); ++i)
            to[i] = std::min(to[i] + from[i], 1.0f);
    }
}

std::uint8_t to_channel(float value) {
    // The clamp comes before the cast because a float beyond 255 has no defined conversion to 8
    // bits.
    return static_cast<std::uint8_t>(std::clamp(std::round(value), 0.0f, 255.0f));
}

using Rgba = std::array<std::uint8_t, 4>;

// The code colour over the background by coverage s, with straight alpha.
Rgba shade(float s, Rgb fg, const Rgba& background) {
    if (s <= 0.0f)
        return background;
    if (s >= 1.0f)
        return {fg.r, fg.g, fg.b, 255};
    // Past the two shortcuts s is above 0, so t is too and the division holds. Black at s = 0.25
    // over opaque white gives 191 with alpha 255; over a transparent background it stays black
    // with alpha 64.
    const float a = static_cast<float>(background[3]) / 255.0f;
    const float t = s + a * (1.0f - s);
    const auto blend = [&](std::uint8_t code, std::uint8_t under) {
        return to_channel(
            (static_cast<float>(code) * s + static_cast<float>(under) * a * (1.0f - s)) / t);
    };
    return {blend(fg.r, background[0]), blend(fg.g, background[1]), blend(fg.b, background[2]),
            to_channel(255.0f * t)};
}

// The band's pixels of the canvas from their coverage.
void paint(Bitmap& canvas, const MaskWindow& band, const Style& style) {
    // With alpha 0 the black of the missing background drops out of the blend and does not darken
    // the edges.
    const Rgba background =
        style.bg ? Rgba{style.bg->r, style.bg->g, style.bg->b, 255} : Rgba{0, 0, 0, 0};
    std::uint8_t* const pixels = canvas.pixels.data() + std::size_t{band.top} * band.width * 4;
    const std::size_t size = std::size_t{band.width} * band.height;
    // Every pixel of the band is written, uncovered ones too, which is why the canvas needs no
    // background fill beforehand.
    for (std::size_t p = 0; p < size; ++p) {
        const Rgba pixel = shade(band.values[p], style.fg, background);
        std::memcpy(pixels + p * 4, pixel.data(), 4);
    }
}

}  // namespace

Bitmap render_raster(const QrMatrix& matrix, const Style& style, std::uint32_t px,
                     const std::optional<Bitmap>& logo) {
    Bitmap canvas = make_rgba(px, px);
    const Geometry g = geometry_of(matrix, style, px);
    const std::array<Eye, 3> eyes = make_eyes(style, g, px);
    std::vector<float> mask(std::size_t{kBandRows} * px);
    for (std::uint32_t top = 0; top < px; top += kBandRows) {
        // The last band may be shorter: for 100 px the bands start at 0, 32, 64 and 96, and the
        // last has 4 rows. The mask keeps its full size and the rest goes unused.
        const MaskWindow band{mask.data(), 0, top, px, std::min(kBandRows, px - top)};
        // Shapes add to what is in the mask, so coverage left from the previous band would show up
        // again in this one.
        std::fill(mask.begin(), mask.end(), 0.0f);
        draw_dots(band, matrix, style, g, px);
        for (const Eye& eye : eyes)
            add_eye(band, eye);
        paint(canvas, band, style);
    }
    if (logo)
        draw_logo(canvas, *logo, style);
    return canvas;
}

}  // namespace zemlitra
