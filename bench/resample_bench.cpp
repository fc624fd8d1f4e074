/*
 * Times resize with its three filters on two kinds of picture: noise, where neighbouring pixels
 * differ, and rendered codes. The cases pick the source, the target size and the filter, and
 * time_resize runs the loop. The source is made once per call of a case, before the loop starts.
 */
#include <benchmark/benchmark.h>

#include "bench_designs.hpp"
#include "zemlitra/resample.hpp"

namespace zemlitra {
namespace {

Bitmap noise(std::uint32_t width, std::uint32_t height, PixelFormat format) {
    Bitmap bitmap{width, height, format, {}};
    // Widening the first factor makes the whole product a std::size_t instead of a 32-bit number
    // that could wrap for a large picture.
    bitmap.pixels.resize(std::size_t{width} * height * bytes_per_pixel(format));
    std::uint32_t state = 12345;
    for (auto& byte : bitmap.pixels) {
        // Starts from a constant and wraps modulo 2^32, so equal sizes and formats give equal
        // pixels in every run.
        state = state * 1103515245 + 12345;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return bitmap;
}

void time_resize(benchmark::State& state, const Bitmap& source, std::uint32_t width,
                 std::uint32_t height, ResizeFilter filter) {
    for (auto _ : state)
        benchmark::DoNotOptimize(resize(source, width, height, filter));
}

void resize_case(benchmark::State& state, std::uint32_t from, std::uint32_t to,
                 ResizeFilter filter) {
    // The noise is a temporary that lives until time_resize returns, so the reference stays valid
    // while the loop runs.
    time_resize(state, noise(from, from, PixelFormat::Rgba8), to, to, filter);
}

// A rendered code, as the decoding check and the sheets resize it.
void resize_code_case(benchmark::State& state, std::uint32_t from, std::uint32_t to,
                      ResizeFilter filter) {
    time_resize(state, bench::rendered_link(7, from), to, to, filter);
}

// A photograph as its JPEG decodes, fitted to half its size.
void resize_photo_case(benchmark::State& state) {
    // Both sides are halved, which keeps the 4:3 shape.
    time_resize(state, noise(4000, 3000, PixelFormat::Rgb8), 2000, 1500, ResizeFilter::Triangle);
}

BENCHMARK_CAPTURE(resize_case, triangle_640_to_320, 640, 320, ResizeFilter::Triangle)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(resize_case, triangle_1200_to_420, 1200, 420, ResizeFilter::Triangle)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(resize_case, lanczos3_512_to_118, 512, 118, ResizeFilter::Lanczos3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(resize_case, lanczos3_1200_to_450, 1200, 450, ResizeFilter::Lanczos3)
    ->Unit(benchmark::kMillisecond);
// The only enlargement here: 1785 / 450 is about 3.97, so most source pixels are repeated four
// times in each direction.
BENCHMARK_CAPTURE(resize_case, nearest_450_to_1785, 450, 1785, ResizeFilter::Nearest)
    ->Unit(benchmark::kMillisecond);
// Same sizes and filter as the resize_case with this label, so the pair shows how much the content
// of the picture matters.
BENCHMARK_CAPTURE(resize_code_case, triangle_640_to_320, 640, 320, ResizeFilter::Triangle)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(resize_code_case, lanczos3_1200_to_450, 1200, 450, ResizeFilter::Lanczos3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(resize_photo_case)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zemlitra
