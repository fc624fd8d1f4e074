#pragma once

// The inner loops of the fixed-point filter, built once for 128-bit and once
// for 256-bit registers (the same integer results from both). Weights are
// signed 16-bit fractions; sums are 32-bit.

#include <cstddef>
#include <cstdint>

namespace zemlitra {

// The vertical taps of one output row over the bytes of its source rows.
struct FixedRowSum {
    const std::uint8_t* const* rows;   // 2 * `pairs` rows
    const std::int32_t* weight_pairs;  // the weights of rows 2k and 2k + 1, the first low
    std::size_t pairs;
    std::size_t length;  // bytes of a row
    int shift;           // fraction bits dropped, rounding, from each sum
};

// The horizontal taps of every output pixel over the rows' sums.
struct FixedFilter {
    const std::uint32_t* start;   // first source pixel of each output pixel
    const std::int16_t* weights;  // pairs of taps, each pair four times over
    std::size_t taps;             // per output pixel, a multiple of 4
    std::size_t width;            // output pixels
    int shift;                    // fraction bits dropped, rounding, from each sum
};

struct FixedKernels {
    // Rounded weighted sums of the rows, one 16-bit value a byte.
    void (*sum_rows)(const FixedRowSum& sum, std::int16_t* out);
    // RGBA bytes, alpha 255, from sums of 3 or 4 channels a pixel; the sums
    // run on past the row so that every pixel reads `taps` pixels.
    void (*filter_rgb)(const std::int16_t* sums, const FixedFilter& filter, std::uint8_t* out);
    void (*filter_rgba)(const std::int16_t* sums, const FixedFilter& filter, std::uint8_t* out);
};

FixedKernels fixed_kernels_128();
FixedKernels fixed_kernels_256();  // for processors with AVX2 only

}  // namespace zemlitra
