/*
 * Measures how much of each pixel a square with rounded corners covers, using 4 x 4 samples per
 * pixel, and adds the result to a float mask. The distance to a corner splits into a column part
 * and a row part, so samples are prepared once per axis and merely combined for each pixel. Before
 * that, the work is cut down to the pixels shared by the shape, the picture and the window. Mask
 * values are capped at 1, so shapes may overlap.
 */
#include "raster/coverage.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "zemlitra/render.hpp"

namespace zemlitra {

namespace {

// Centres of four equal parts of a pixel, used on both axes. That makes sixteen samples, and
// sixteen weights of 0.0625 add up to exactly 1.
constexpr std::array<float, 4> kSampleOffsets = {0.125f, 0.375f, 0.625f, 0.875f};
constexpr float kSampleWeight = 0.0625f;

// Per sample along one axis: whether it lies within the side, and its
// squared distance from the straight part of the edge; per pixel, how many
// of its four samples lie within and the largest of their distances.
struct AxisSamples {
    std::vector<std::uint8_t> inside;
    std::vector<float> corner_distance;
    std::vector<std::uint8_t> inside_count;
    std::vector<float> largest_distance;
};

// Clamping d to [radius, side - radius] gives distance 0 along the straight part. With side 10 and
// radius 3, a sample at 1.125 is clamped to 3 and gets 1.875 squared, about 3.52. The radius
// should not exceed half the side, or the two limits cross.
AxisSamples sample_axis(PixelSpan span, float start, float side, float radius) {
    AxisSamples samples;
    samples.inside.resize(std::size_t{span.size()} * 4);
    samples.corner_distance.resize(samples.inside.size());
    samples.inside_count.resize(span.size());
    samples.largest_distance.resize(span.size());
    for (std::uint32_t p = 0; p < span.size(); ++p) {
        for (std::size_t s = 0; s < 4; ++s) {
            const float d = static_cast<float>(span.begin + p) + kSampleOffsets[s] - start;
            const bool inside = d >= 0.0f && d <= side;
            const float straight = std::min(std::max(d, radius), side - radius);
            const float distance = (d - straight) * (d - straight);
            samples.inside[p * 4 + s] = inside;
            samples.corner_distance[p * 4 + s] = distance;
            samples.inside_count[p] += inside;
            samples.largest_distance[p] = std::max(samples.largest_distance[p], distance);
        }
    }
    return samples;
}

// Without rounding, the inside samples form a rectangle, so the product of the counts is the
// answer: 4 columns by 2 rows give 8 samples, half the pixel. With rounding, a sample counts if
// its two squared distances together stay within the squared radius.
int inside_samples(const AxisSamples& columns, const AxisSamples& rows, std::size_t column,
                   std::size_t row, float radius) {
    const int all_inside = columns.inside_count[column] * rows.inside_count[row];
    if (radius <= 0.0f || all_inside == 0)
        return all_inside;
    const float limit = radius * radius;
    // Sums grow with their terms, so the largest pair decides for all.
    if (all_inside == 16 && columns.largest_distance[column] + rows.largest_distance[row] <= limit)
        return 16;
    int count = 0;
    for (std::size_t sy = row * 4; sy < row * 4 + 4; ++sy) {
        if (!rows.inside[sy])
            continue;
        for (std::size_t sx = column * 4; sx < column * 4 + 4; ++sx)
            count += columns.inside[sx] &&
                     columns.corner_distance[sx] + rows.corner_distance[sy] <= limit;
    }
    return count;
}

PixelSpan clip(PixelSpan span, PixelSpan bounds) {
    return {std::max(span.begin, bounds.begin), std::min(span.end, bounds.end)};
}

}  // namespace

std::uint32_t to_u32(float value) {
    // Written as a negation so that NaN also gives 0.
    if (!(value > 0.0f))
        return 0;
    // This is the largest float below 2 to the power of 32. Larger values cannot be cast, so the
    // result saturates from here on.
    if (value >= 4294967040.0f)
        return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(value);
}

// A start of 2.3 with side 4 gives [2, 7). Only the end is limited to px, so a shape beyond the
// picture gets begin past end, which size() reports as 0.
PixelSpan covered_span(float start, float side, std::uint32_t px) {
    return {to_u32(std::max(std::floor(start), 0.0f)),
            std::min(to_u32(std::ceil(start + side)), px)};
}

void add_rounded_rect(MaskWindow window, std::uint32_t px, float x, float y, float side,
                      float fraction) {
    const float radius = fraction * side;
    const PixelSpan columns =
        clip(covered_span(x, side, px), {window.left, window.left + window.width});
    const PixelSpan rows =
        clip(covered_span(y, side, px), {window.top, window.top + window.height});
    if (columns.size() == 0 || rows.size() == 0)
        return;
    const AxisSamples column_samples = sample_axis(columns, x, side, radius);
    const AxisSamples row_samples = sample_axis(rows, y, side, radius);
    for (std::uint32_t j = 0; j < rows.size(); ++j) {
        // Spans count in picture pixels, the values in window pixels. Clipping has made sure that
        // neither subtraction goes below zero.
        float* line = window.values + std::size_t{rows.begin + j - window.top} * window.width +
                      (columns.begin - window.left);
        for (std::uint32_t i = 0; i < columns.size(); ++i) {
            const int count = inside_samples(column_samples, row_samples, i, j, radius);
            if (count > 0)
                line[i] = std::min(line[i] + static_cast<float>(count) * kSampleWeight, 1.0f);
        }
    }
}

// Treats the whole mask as one window at (0, 0), so it must hold px * px values.
void fill_rounded_rect_coverage(std::vector<float>& mask, std::uint32_t px, float x, float y,
                                float side, float fraction) {
    add_rounded_rect({mask.data(), 0, 0, px, px}, px, x, y, side, fraction);
}

}  // namespace zemlitra
