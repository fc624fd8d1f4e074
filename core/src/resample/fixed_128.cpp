// The fixed-point filter in 128-bit registers, for every x86-64 processor.

#include "resample/fixed_loops.hpp"

namespace zemlitra {

namespace {

// Supplies the 128-bit register operations from which kernels_of builds the row-summing and
// pixel-filtering kernels. Bytes or sums are interleaved so that two taps of one channel lie side
// by side, and madd then weights and adds each such pair into a 32-bit sum. Loads and stores are
// unaligned, so callers may pass any row position.
struct Lanes128 {
    using Vector = __m128i;
    static constexpr std::size_t kBytes = 16;
    static constexpr std::size_t kTaps = 2;  // horizontal taps a step

    static Vector zero() { return _mm_setzero_si128(); }
    static Vector load(const void* at) { return _mm_loadu_si128(static_cast<const Vector*>(at)); }
    static Vector broadcast(std::int32_t value) { return _mm_set1_epi32(value); }
    static Vector broadcast128(__m128i value) { return value; }
    static Vector interleave_low8(Vector a, Vector b) { return _mm_unpacklo_epi8(a, b); }
    static Vector interleave_high8(Vector a, Vector b) { return _mm_unpackhi_epi8(a, b); }
    static Vector interleave_low16(Vector a, Vector b) { return _mm_unpacklo_epi16(a, b); }
    // Neighbouring products are added: values 10 and 20 with weights 3 and 5 give 130.
    static Vector madd(Vector a, Vector b) { return _mm_madd_epi16(a, b); }
    static Vector add32(Vector a, Vector b) { return _mm_add_epi32(a, b); }
    static Vector shift_right(Vector a, __m128i count) { return _mm_sra_epi32(a, count); }
    static Vector pack32(Vector a, Vector b) { return _mm_packs_epi32(a, b); }

    // Sums of bytes 0 to 7, then 8 to 15.
    static void store_sums(std::int16_t* out, Vector first, Vector second) {
        _mm_storeu_si128(reinterpret_cast<Vector*>(out), first);
        _mm_storeu_si128(reinterpret_cast<Vector*>(out + 8), second);
    }

    // Two pixels from `at` on.
    template <int Channels>
    static Vector pixel_pairs(const std::int16_t* at) {
        // Eight sums are read whatever the channel count; with three channels the last two lie
        // beyond the pair, so the buffer needs room past its end.
        return load(at);
    }

    template <int Channels>
    static Vector next_pixel(Vector pixels) {
        return _mm_srli_si128(pixels, 2 * Channels);
    }

    // One register already holds a single pixel's four channel sums, so there is nothing to fold.
    static __m128i reduce(Vector sums) { return sums; }

    static void store_four(std::uint8_t* out, Vector a, Vector b, Vector c, Vector d,
                           const Rounding& round) {
        const Vector first = pack32(rounded<Lanes128>(a, round), rounded<Lanes128>(b, round));
        const Vector second = pack32(rounded<Lanes128>(c, round), rounded<Lanes128>(d, round));
        // Unsigned packing clamps overshoot from negative weights: 300 becomes 255 and -7 becomes
        // 0.
        _mm_storeu_si128(reinterpret_cast<Vector*>(out),
                         _mm_or_si128(_mm_packus_epi16(first, second), opaque_alpha()));
    }
};

}  // namespace

FixedKernels fixed_kernels_128() {
    return kernels_of<Lanes128>();
}

}  // namespace zemlitra
