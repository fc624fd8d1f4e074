// The fixed-point filter in 256-bit registers; this file is compiled for
// AVX2 and runs only where the processor has it.

#include "resample/fixed_loops.hpp"

namespace zemlitra {

namespace {

struct Lanes256 {
    using Vector = __m256i;
    static constexpr std::size_t kBytes = 32;
    static constexpr std::size_t kTaps = 4;  // horizontal taps a step, two in each half

    static Vector zero() { return _mm256_setzero_si256(); }
    static Vector load(const void* at) {
        return _mm256_loadu_si256(static_cast<const Vector*>(at));
    }
    static Vector broadcast(std::int32_t value) { return _mm256_set1_epi32(value); }
    static Vector broadcast128(__m128i value) { return _mm256_broadcastsi128_si256(value); }
    // The byte and word interleaves work within each 128-bit half.
    static Vector interleave_low8(Vector a, Vector b) { return _mm256_unpacklo_epi8(a, b); }
    static Vector interleave_high8(Vector a, Vector b) { return _mm256_unpackhi_epi8(a, b); }
    static Vector interleave_low16(Vector a, Vector b) { return _mm256_unpacklo_epi16(a, b); }
    static Vector madd(Vector a, Vector b) { return _mm256_madd_epi16(a, b); }
    static Vector add32(Vector a, Vector b) { return _mm256_add_epi32(a, b); }
    static Vector shift_right(Vector a, __m128i count) { return _mm256_sra_epi32(a, count); }
    static Vector pack32(Vector a, Vector b) { return _mm256_packs_epi32(a, b); }

    // Sums of bytes 0 to 7 and 16 to 23, then 8 to 15 and 24 to 31.
    static void store_sums(std::int16_t* out, Vector first, Vector second) {
        _mm256_storeu_si256(reinterpret_cast<Vector*>(out),
                            _mm256_permute2x128_si256(first, second, 0x20));
        _mm256_storeu_si256(reinterpret_cast<Vector*>(out + 16),
                            _mm256_permute2x128_si256(first, second, 0x31));
    }

    // Two pixels from `at` on in the low half, the two after them in the high.
    template <int Channels>
    static Vector pixel_pairs(const std::int16_t* at) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 2 * Channels));
        return _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
    }

    template <int Channels>
    static Vector next_pixel(Vector pixels) {
        return _mm256_bsrli_epi128(pixels, 2 * Channels);
    }

    static __m128i reduce(Vector sums) {
        return _mm_add_epi32(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1));
    }

    // Both halves of a and b added up: a in the low half, b in the high.
    static Vector reduce_two(Vector a, Vector b) {
        return add32(_mm256_permute2x128_si256(a, b, 0x20), _mm256_permute2x128_si256(a, b, 0x31));
    }

    static void store_four(std::uint8_t* out, Vector a, Vector b, Vector c, Vector d,
                           const Rounding& round) {
        const Vector words = pack32(rounded<Lanes256>(reduce_two(a, b), round),
                                    rounded<Lanes256>(reduce_two(c, d), round));  // a c | b d
        const Vector bytes = _mm256_packus_epi16(words, words);  // a c a c | b d b d
        const Vector order =
            _mm256_permutevar8x32_epi32(bytes, _mm256_setr_epi32(0, 4, 1, 5, 0, 4, 1, 5));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                         _mm_or_si128(_mm256_castsi256_si128(order), opaque_alpha()));
    }
};

}  // namespace

FixedKernels fixed_kernels_256() {
    return kernels_of<Lanes256>();
}

}  // namespace zemlitra
