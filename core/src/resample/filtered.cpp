#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "resample/steps.hpp"

namespace zemlitra {

namespace {

// The four channels of one pixel, and of two side by side: the compiler
// works each in one register, or two pairs where registers are 128 bits.
using Channels = float __attribute__((vector_size(16)));
using TwoPixels = float __attribute__((vector_size(32)));

Channels load(const float* floats) {
    Channels value;
    std::memcpy(&value, floats, sizeof value);
    return value;
}

void store(float* floats, Channels value) {
    std::memcpy(floats, &value, sizeof value);
}

// The pixel loops below are inlined into the two entry points, which are
// compiled twice: for processors with 256-bit registers and for all others.
// Both give the same results: the same operations in the same order.
#define ZEMLITRA_INLINE [[gnu::always_inline]] inline
#define ZEMLITRA_TWO_WIDTHS __attribute__((target_clones("avx2", "default")))

ZEMLITRA_INLINE void widen(const std::uint8_t* __restrict bytes, std::size_t count,
                           float* __restrict out) {
    for (std::size_t k = 0; k < count; ++k)
        out[k] = bytes[k];
}

ZEMLITRA_INLINE bool all_opaque(const std::uint8_t* rgba, std::size_t width) {
    std::uint8_t alpha = 255;
    for (std::size_t x = 0; x < width; ++x)
        alpha &= rgba[x * 4 + 3];
    return alpha == 255;
}

// Colours weighted by alpha, four floats a pixel; where every alpha is 255
// the weight is 1.
ZEMLITRA_INLINE void premultiply(const std::uint8_t* rgba, std::size_t width, float* out) {
    widen(rgba, width * 4, out);
    if (all_opaque(rgba, width))
        return;
    const Channels ones = {1.0f, 1.0f, 1.0f, 1.0f};
    const Channels scale = {1.0f / 255.0f, 1.0f / 255.0f, 1.0f / 255.0f, 1.0f};
    for (std::size_t x = 0; x < width; ++x) {
        const Channels pixel = load(out + x * 4);
        const Channels alpha = __builtin_shufflevector(pixel, ones, 3, 3, 3, 4);
        store(out + x * 4, pixel * alpha * scale);
    }
}

// RGB bytes as opaque RGBA floats; `widened` holds one float more than the
// row's bytes.
ZEMLITRA_INLINE void rgb_to_floats(const std::uint8_t* rgb, std::size_t width, float* widened,
                                   float* out) {
    widen(rgb, width * 3, widened);
    const Channels opaque = {255.0f, 255.0f, 255.0f, 255.0f};
    for (std::size_t x = 0; x < width; ++x)
        store(out + x * 4, __builtin_shufflevector(load(widened + x * 3), opaque, 0, 1, 2, 4));
}

// Scratch rows for making a source row: as RGBA bytes, or RGB bytes as floats.
struct SourceScratch {
    std::vector<std::uint8_t> rgba;
    std::vector<float> rgb;
};

// Source row y as floats with premultiplied alpha.
ZEMLITRA_TWO_WIDTHS void source_row(const Bitmap& source, std::uint32_t y, SourceScratch& scratch,
                                    float* out) {
    const std::size_t width = source.width;
    const std::uint8_t* row = source.pixels.data() + y * width * bytes_per_pixel(source.format);
    if (source.format == PixelFormat::Rgba8) {
        premultiply(row, width, out);
    } else if (source.format == PixelFormat::Rgb8) {
        scratch.rgb.resize(width * 3 + 1);
        rgb_to_floats(row, width, scratch.rgb.data(), out);
    } else {
        scratch.rgba.resize(width * 4);
        row_to_rgba8(source, y, scratch.rgba.data());
        premultiply(scratch.rgba.data(), width, out);
    }
}

// The horizontal weights of output pixels 2p and 2p + 1, each in the four
// channels of its pixel, `widest` a pair; the weights past a pixel's own
// taps are zero, and so are all of a missing last pixel's.
std::vector<TwoPixels> paired_weights(const Taps& taps) {
    const std::size_t width = taps.start.size();
    std::vector<TwoPixels> paired((width + 1) / 2 * taps.widest, TwoPixels{});
    for (std::size_t d = 0; d < width; ++d) {
        for (std::size_t i = 0; i < taps.widest; ++i) {
            TwoPixels& pair = paired[d / 2 * taps.widest + i];
            for (std::size_t c = 0; c < 4; ++c)
                pair[d % 2 * 4 + c] = taps.weights[d * taps.stride + i];
        }
    }
    return paired;
}

// The weighted sum of rows, in the order given, for 2N pixels from `x` on;
// the sums stay in registers while the rows are added.
template <std::size_t N>
ZEMLITRA_INLINE void sum_pixels(const float* const* rows, const float* weights, std::size_t count,
                                std::size_t x, float* out) {
    TwoPixels sum[N] = {};
    for (std::size_t t = 0; t < count; ++t) {
#pragma GCC unroll 4
        for (std::size_t j = 0; j < N; ++j) {
            TwoPixels value;
            std::memcpy(&value, rows[t] + (x + 2 * j) * 4, sizeof value);
            sum[j] += weights[t] * value;
        }
    }
    std::memcpy(out + x * 4, sum, sizeof sum);
}

// Rows and output hold one pixel more than `width`, so that an odd width
// ends in a whole pair.
ZEMLITRA_INLINE void sum_rows(const float* const* rows, const float* weights, std::size_t count,
                              std::size_t width, float* out) {
    std::size_t x = 0;
    for (; x + 8 <= width; x += 8)
        sum_pixels<4>(rows, weights, count, x, out);
    for (; x < width; x += 2)
        sum_pixels<1>(rows, weights, count, x, out);
}

// Output pairs p to p + N - 1 side by side, so that their sums do not wait
// on each other. Each pixel adds its taps in order, then the zero weights up
// to the widest (the input has zero pixels past its end).
template <std::size_t N>
ZEMLITRA_INLINE void filter_pairs(const float* in, const Taps& taps, const TwoPixels* weights,
                                  std::size_t p, float* out) {
    const std::size_t last = taps.start.size() - 1;
    TwoPixels sum[N] = {};
    const float* first[N];
    const float* second[N];
#pragma GCC unroll 4
    for (std::size_t j = 0; j < N; ++j) {
        first[j] = in + std::size_t{taps.start[2 * (p + j)]} * 4;
        second[j] = in + std::size_t{taps.start[std::min(2 * (p + j) + 1, last)]} * 4;
    }
    for (std::size_t i = 0; i < taps.widest; ++i) {
#pragma GCC unroll 4
        for (std::size_t j = 0; j < N; ++j) {
            const TwoPixels pixels = __builtin_shufflevector(
                load(first[j] + i * 4), load(second[j] + i * 4), 0, 1, 2, 3, 4, 5, 6, 7);
            sum[j] += weights[(p + j) * taps.widest + i] * pixels;
        }
    }
    std::memcpy(out + p * 8, sum, sizeof sum);
}

// `out` holds one pixel more than the output row, for an odd width's pair.
ZEMLITRA_INLINE void filter_horizontally(const float* in, const Taps& taps,
                                         const TwoPixels* weights, float* out) {
    const std::size_t pairs = (taps.start.size() + 1) / 2;
    std::size_t p = 0;
    for (; p + 2 <= pairs; p += 2)
        filter_pairs<2>(in, taps, weights, p, out);
    for (; p < pairs; ++p)
        filter_pairs<1>(in, taps, weights, p, out);
}

// Straight alpha again, as bytes; no alpha leaves the colour black.
ZEMLITRA_INLINE void unpremultiply(float* __restrict sum, std::size_t width,
                                   std::uint8_t* __restrict out) {
    for (std::size_t x = 0; x < width; ++x) {
        const Channels pixel = load(sum + x * 4);
        const float alpha = std::min(std::max(pixel[3], 0.0f), 255.0f);
        Channels colour = alpha > 0.0f ? pixel * 255.0f / alpha : Channels{};
        colour[3] = alpha;
        store(sum + x * 4, colour);
    }
    for (std::size_t k = 0; k < width * 4; ++k)
        out[k] = to_byte(sum[k]);
}

// Rows of floats for one output row at a time.
struct OutputScratch {
    std::vector<float> column_sums;  // with zero pixels past the end for the widest taps
    std::vector<float> filtered;
};

// One output row: the weighted sum of its source rows, filtered across.
// Summing rows first does the larger part of the work in the pass whose
// weights stay in registers.
ZEMLITRA_TWO_WIDTHS void output_row(const float* const* rows, const float* row_weights,
                                    std::size_t row_count, std::size_t source_width,
                                    const Taps& horizontal, const TwoPixels* weights,
                                    OutputScratch& scratch, std::uint8_t* out) {
    sum_rows(rows, row_weights, row_count, source_width, scratch.column_sums.data());
    filter_horizontally(scratch.column_sums.data(), horizontal, weights, scratch.filtered.data());
    unpremultiply(scratch.filtered.data(), horizontal.start.size(), out);
}

#undef ZEMLITRA_INLINE
#undef ZEMLITRA_TWO_WIDTHS

// The float filter, colours weighted by alpha.
Bitmap resize_weighted(const Bitmap& source, std::uint32_t width, std::uint32_t height,
                       const Taps& horizontal, const Taps& vertical) {
    const std::vector<TwoPixels> weights = paired_weights(horizontal);
    SourceScratch source_scratch;
    const auto make_row = [&source, &source_scratch](std::uint32_t y, float* out) {
        source_row(source, y, source_scratch, out);
    };
    RowRing<float, decltype(make_row)> cache(vertical.stride, (std::size_t{source.width} + 1) * 4,
                                             make_row);
    OutputScratch scratch{
        std::vector<float>((std::size_t{source.width} + horizontal.widest + 1) * 4, 0.0f),
        std::vector<float>((std::size_t{width} + 1) * 4)};
    Bitmap result = make_rgba(width, height);
    std::vector<const float*> rows(vertical.stride);
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t i = 0; i < vertical.count[y]; ++i)
            rows[i] = cache.row(vertical.start[y] + i);
        output_row(rows.data(), &vertical.weights[y * vertical.stride], vertical.count[y],
                   source.width, horizontal, weights.data(), scratch,
                   result.pixels.data() + std::size_t{y} * width * 4);
    }
    return result;
}

}  // namespace

Bitmap resize_filtered(const Bitmap& source, std::uint32_t width, std::uint32_t height,
                       ResizeFilter filter) {
    const Taps horizontal = make_taps(source.width, width, filter);
    const bool same_axes = source.width == source.height && width == height;
    const Taps vertical = same_axes ? horizontal : make_taps(source.height, height, filter);
    if (is_opaque(source)) {
        if (std::optional<Bitmap> resized =
                resize_opaque(source, width, height, horizontal, vertical, best_fixed_kernels()))
            return std::move(*resized);
    }
    return resize_weighted(source, width, height, horizontal, vertical);
}

}  // namespace zemlitra
