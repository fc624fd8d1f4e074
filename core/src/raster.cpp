/*
 * Draws a QR matrix as a square RGBA picture of px by px pixels. Dots and finder eyes are first
 * gathered as coverage from 0 to 1 in one float mask over the whole picture, and only then blended
 * with the code colour in a single pass over the background. Shapes that share a pixel thus add up
 * their coverage instead of being blended one after the other. The logo goes on last, over the
 * finished code.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "raster_coverage.hpp"
#include "raster_logo.hpp"
#include "zemlitra/render.hpp"

namespace zemlitra {

namespace {

constexpr std::uint64_t kFinderSide = 7;

struct Geometry {
    std::uint64_t modules;  // per side of the symbol
    float module_size;
    float origin;  // of the symbol, on both axes
};

// Fits the symbol and its quiet zone on both sides into px. With 21 modules, a quiet zone of 4 and
// 290 px, the total is 29, a module is 10 px and the origin lies at 40. The module size need not
// be whole, so edges may fall inside pixels.
Geometry geometry_of(const QrMatrix& matrix, const Style& style, std::uint32_t px) {
    const std::uint64_t total = matrix.width + 2 * std::uint64_t{style.quiet_zone};
    const float module_size = static_cast<float>(px) / static_cast<float>(total);
    return {matrix.width, module_size, module_size * static_cast<float>(style.quiet_zone)};
}

Bitmap background(const Style& style, std::uint32_t px) {
    Bitmap canvas = make_rgba(px, px);
    // Without a background colour the canvas stays as make_rgba made it, and composite_code takes
    // its alpha into account.
    if (!style.bg)
        return canvas;
    for (std::size_t i = 0; i < canvas.pixels.size(); i += 4) {
        canvas.pixels[i] = style.bg->r;
        canvas.pixels[i + 1] = style.bg->g;
        canvas.pixels[i + 2] = style.bg->b;
        canvas.pixels[i + 3] = 255;
    }
    return canvas;
}

// For n = 21 the right and bottom areas begin at index 14. The bottom right corner is not included
// because a QR symbol has no finder there. n must be at least 7, or the unsigned subtraction
// wraps.
bool in_finder_area(std::uint64_t column, std::uint64_t row, std::uint64_t n) {
    const bool left = column < kFinderSide;
    const bool top = row < kFinderSide;
    const bool right = column >= n - kFinderSide;
    const bool bottom = row >= n - kFinderSide;
    return (top && (left || right)) || (bottom && left);
}

void draw_dots(std::vector<float>& coverage, const QrMatrix& matrix, const Style& style,
               const Geometry& g, std::uint32_t px) {
    const float m = g.module_size;
    for (std::uint64_t row = 0; row < g.modules; ++row) {
        for (std::uint64_t column = 0; column < g.modules; ++column) {
            // Finder modules are left out here because draw_eyes draws each finder as one shape.
            if (!matrix.dark(column, row) || in_finder_area(column, row, g.modules))
                continue;
            const float x = static_cast<float>(column) * m + g.origin;
            const float y = static_cast<float>(row) * m + g.origin;
            switch (style.dots) {
                case DotShape::Square:
                    // Grown by 0.01 px on each side, so that rounding of x and y opens no gap
                    // between neighbours.
                    fill_rounded_rect_coverage(coverage, px, x - 0.01f, y - 0.01f, m + 0.02f, 0.0f);
                    break;
                case DotShape::Rounded:
                    fill_rounded_rect_coverage(coverage, px, x, y, m, 0.32f);
                    break;
                case DotShape::Circle: {
                    // A fraction of 0.5 makes the corner radius half the side, which turns the
                    // square into a circle. With m = 10 the inset is 0.6 and the diameter 8.8, so
                    // neighbouring circles stay apart.
                    const float inset = 0.06f * m;
                    fill_rounded_rect_coverage(coverage, px, x + inset, y + inset, m - 2.0f * inset,
                                               0.5f);
                    break;
                }
            }
        }
    }
}

// A ring one module thick around a core of three modules, worked out in a
// window over the eye and then added into the coverage.
void draw_eye(std::vector<float>& coverage, std::uint32_t px, float ex, float ey, float m,
              float fraction) {
    const float side = 7.0f * m;
    const PixelSpan columns = covered_span(ex, side, px);
    const PixelSpan rows = covered_span(ey, side, px);
    // An eye without any pixel in the picture has an empty window and adds nothing.
    const std::size_t area = std::size_t{columns.size()} * rows.size();
    if (area == 0)
        return;
    std::vector<float> outer(area, 0.0f);
    std::vector<float> inner(area, 0.0f);
    std::vector<float> eye(area, 0.0f);
    const auto window = [&](std::vector<float>& values) {
        return MaskWindow{values.data(), columns.begin, rows.begin, columns.size()};
    };
    add_rounded_rect(window(outer), px, ex, ey, side, fraction);
    add_rounded_rect(window(inner), px, ex + m, ey + m, 5.0f * m, fraction);
    // The 7-module square less the 5-module square leaves the ring. Doing this in a separate
    // window keeps the subtraction from taking away coverage that dots have already put into the
    // shared mask.
    for (std::size_t i = 0; i < area; ++i)
        eye[i] = std::min(eye[i] + std::max(outer[i] - inner[i], 0.0f), 1.0f);
    add_rounded_rect(window(eye), px, ex + 2.0f * m, ey + 2.0f * m, 3.0f * m, fraction);
    for (std::uint32_t j = 0; j < rows.size(); ++j) {
        for (std::uint32_t i = 0; i < columns.size(); ++i) {
            // Window positions are relative to the eye, so the begin of each span is added to
            // reach the picture's pixel.
            float& value = coverage[std::size_t{rows.begin + j} * px + columns.begin + i];
            value = std::min(value + eye[std::size_t{j} * columns.size() + i], 1.0f);
        }
    }
}

void draw_eyes(std::vector<float>& coverage, const Style& style, const Geometry& g,
               std::uint32_t px) {
    const float fraction = style.round_corners ? 0.15f : 0.0f;
    const float m = g.module_size;
    // Start of the right and the bottom eyes: with 21 modules of 10 px and an origin of 40 it is
    // 40 + 14 * 10 = 180, and the eye ends with the symbol at 250.
    const float far = g.origin + static_cast<float>(g.modules - kFinderSide) * m;
    draw_eye(coverage, px, g.origin, g.origin, m, fraction);
    draw_eye(coverage, px, far, g.origin, m, fraction);
    draw_eye(coverage, px, g.origin, far, m, fraction);
}

// Clamped before the cast, since converting a float outside the range of the target type is
// undefined.
std::uint8_t to_channel(float value) {
    return static_cast<std::uint8_t>(std::clamp(std::round(value), 0.0f, 255.0f));
}

// The code colour over the canvas by coverage, with straight alpha.
void composite_code(Bitmap& canvas, const std::vector<float>& coverage, Rgb fg) {
    const float colour[3] = {static_cast<float>(fg.r), static_cast<float>(fg.g),
                             static_cast<float>(fg.b)};
    for (std::size_t p = 0; p < coverage.size(); ++p) {
        const float s = coverage[p];
        // Pixels that no shape touches keep their background exactly.
        if (s <= 0.0f)
            continue;
        std::uint8_t* pixel = canvas.pixels.data() + p * 4;
        const float a = static_cast<float>(pixel[3]) / 255.0f;
        // t is the alpha of the result and the divisor that brings the colours back to straight
        // alpha. Half coverage over a transparent pixel gives t = 0.5: the full code colour with
        // alpha 128. Over an opaque pixel t is 1 and the colours are simply mixed.
        const float t = s + a * (1.0f - s);
        if (t <= 0.0f) {
            std::fill_n(pixel, 4, 0);
            continue;
        }
        for (std::size_t c = 0; c < 3; ++c)
            pixel[c] =
                to_channel((colour[c] * s + static_cast<float>(pixel[c]) * a * (1.0f - s)) / t);
        pixel[3] = to_channel(255.0f * t);
    }
}

}  // namespace

Bitmap render_raster(const QrMatrix& matrix, const Style& style, std::uint32_t px,
                     const std::optional<Bitmap>& logo) {
    Bitmap canvas = background(style, px);
    const Geometry g = geometry_of(matrix, style, px);
    // The first factor is widened so that the product is not worked out in 32 bits.
    std::vector<float> coverage(std::size_t{px} * px, 0.0f);
    draw_dots(coverage, matrix, style, g, px);
    draw_eyes(coverage, style, g, px);
    composite_code(canvas, coverage, style.fg);
    if (logo)
        draw_logo(canvas, *logo, style);
    return canvas;
}

}  // namespace zemlitra
