#include <benchmark/benchmark.h>

#include "zemlitra/resample.hpp"

namespace zemlitra {
namespace {

Bitmap noise(std::uint32_t side) {
    Bitmap bitmap = make_rgba(side, side);
    std::uint32_t state = 12345;
    for (auto& byte : bitmap.pixels) {
        state = state * 1103515245 + 12345;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return bitmap;
}

void resize_case(benchmark::State& state, std::uint32_t from, std::uint32_t to,
                 ResizeFilter filter) {
    const Bitmap source = noise(from);
    for (auto _ : state)
        benchmark::DoNotOptimize(resize(source, to, to, filter));
}

BENCHMARK_CAPTURE(resize_case, triangle_640_to_320, 640, 320, ResizeFilter::Triangle);
BENCHMARK_CAPTURE(resize_case, triangle_1200_to_420, 1200, 420, ResizeFilter::Triangle);
BENCHMARK_CAPTURE(resize_case, lanczos3_512_to_118, 512, 118, ResizeFilter::Lanczos3);
BENCHMARK_CAPTURE(resize_case, lanczos3_1200_to_450, 1200, 450, ResizeFilter::Lanczos3);
BENCHMARK_CAPTURE(resize_case, nearest_450_to_1785, 450, 1785, ResizeFilter::Nearest);

}  // namespace
}  // namespace zemlitra
