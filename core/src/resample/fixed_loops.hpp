#pragma once

// The loops of the fixed-point filter over one register width, `Lanes`:
// included by the file of each width, which is compiled for it. Nothing here
// may be shared between the two (no inline functions with outside linkage).

#include <immintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "resample/fixed.hpp"

namespace zemlitra {
namespace {

// The sums of the filter as 32-bit words, rounded and shifted.
struct Rounding {
    __m128i add;
    __m128i count;
};

inline Rounding rounding(int shift) {
    return {_mm_set1_epi32(std::int32_t{1} << (shift - 1)), _mm_cvtsi32_si128(shift)};
}

inline __m128i opaque_alpha() {
    return _mm_set1_epi32(static_cast<std::int32_t>(0xFF000000u));
}

// The four rounded channel sums of one pixel as RGBA bytes, alpha 255.
inline void store_pixel(std::uint8_t* out, __m128i sums, const Rounding& rounding) {
    const __m128i value = _mm_sra_epi32(_mm_add_epi32(sums, rounding.add), rounding.count);
    const __m128i words = _mm_packs_epi32(value, value);
    const std::int32_t pixel =
        _mm_cvtsi128_si32(_mm_or_si128(_mm_packus_epi16(words, words), opaque_alpha()));
    std::memcpy(out, &pixel, 4);
}

template <class Lanes>
typename Lanes::Vector rounded(typename Lanes::Vector sums, const Rounding& rounding) {
    return Lanes::shift_right(Lanes::add32(sums, Lanes::broadcast128(rounding.add)),
                              rounding.count);
}

// Byte x of every row pair times its weight pair, for the bytes of a
// register from x on: four registers of 32-bit sums.
template <class Lanes>
void sum_rows(const FixedRowSum& sum, std::int16_t* out) {
    using Vector = typename Lanes::Vector;
    const Vector zero = Lanes::zero();
    const Rounding round = rounding(sum.shift);
    std::size_t x = 0;
    for (; x + Lanes::kBytes <= sum.length; x += Lanes::kBytes) {
        Vector s0 = zero;
        Vector s1 = zero;
        Vector s2 = zero;
        Vector s3 = zero;
        for (std::size_t k = 0; k < sum.pairs; ++k) {
            const Vector a = Lanes::load(sum.rows[2 * k] + x);
            const Vector b = Lanes::load(sum.rows[2 * k + 1] + x);
            const Vector weights = Lanes::broadcast(sum.weight_pairs[k]);
            const Vector low = Lanes::interleave_low8(a, b);  // a0 b0 a1 b1 ...
            const Vector high = Lanes::interleave_high8(a, b);
            s0 = Lanes::add32(s0, Lanes::madd(Lanes::interleave_low8(low, zero), weights));
            s1 = Lanes::add32(s1, Lanes::madd(Lanes::interleave_high8(low, zero), weights));
            s2 = Lanes::add32(s2, Lanes::madd(Lanes::interleave_low8(high, zero), weights));
            s3 = Lanes::add32(s3, Lanes::madd(Lanes::interleave_high8(high, zero), weights));
        }
        Lanes::store_sums(out + x,
                          Lanes::pack32(rounded<Lanes>(s0, round), rounded<Lanes>(s1, round)),
                          Lanes::pack32(rounded<Lanes>(s2, round), rounded<Lanes>(s3, round)));
    }
    for (; x < sum.length; ++x) {
        std::int32_t total = 0;
        for (std::size_t k = 0; k < sum.pairs; ++k) {
            const std::int32_t pair = sum.weight_pairs[k];
            total += static_cast<std::int16_t>(pair & 0xFFFF) * sum.rows[2 * k][x] +
                     (pair >> 16) * sum.rows[2 * k + 1][x];
        }
        out[x] =
            static_cast<std::int16_t>((total + (std::int32_t{1} << (sum.shift - 1))) >> sum.shift);
    }
}

// The channel sums of one output pixel, `Lanes::kTaps` taps a step: each
// pixel's channels next to the following pixel's, times a weight pair.
template <class Lanes, int Channels>
typename Lanes::Vector pixel_sums(const std::int16_t* pixels, const std::int16_t* weights,
                                  std::size_t taps) {
    typename Lanes::Vector total = Lanes::zero();
    for (std::size_t t = 0; t < taps; t += Lanes::kTaps) {
        const typename Lanes::Vector both =
            Lanes::template pixel_pairs<Channels>(pixels + t * Channels);
        const typename Lanes::Vector pairs =
            Lanes::interleave_low16(both, Lanes::template next_pixel<Channels>(both));
        total = Lanes::add32(total, Lanes::madd(pairs, Lanes::load(weights + t * 4)));
    }
    return total;
}

template <class Lanes, int Channels>
void filter_row(const std::int16_t* sums, const FixedFilter& filter, std::uint8_t* out) {
    const Rounding round = rounding(filter.shift);
    const auto pixel = [&](std::size_t x) {
        return pixel_sums<Lanes, Channels>(sums + std::size_t{filter.start[x]} * Channels,
                                           filter.weights + x * filter.taps * 4, filter.taps);
    };
    std::size_t x = 0;
    for (; x + 4 <= filter.width; x += 4)
        Lanes::store_four(out + x * 4, pixel(x), pixel(x + 1), pixel(x + 2), pixel(x + 3), round);
    for (; x < filter.width; ++x)
        store_pixel(out + x * 4, Lanes::reduce(pixel(x)), round);
}

template <class Lanes>
FixedKernels kernels_of() {
    return {&sum_rows<Lanes>, &filter_row<Lanes, 3>, &filter_row<Lanes, 4>};
}

}  // namespace
}  // namespace zemlitra
