/*
 * Times encode_png on finished pictures and reports the size of the PNG next to the time. Each
 * case first makes its picture, either from a design or as one page of print sheets, and passes it
 * to time_encoding. The loop there holds the encoding alone, so rendering and layout stay out of
 * the measured time.
 */
#include <benchmark/benchmark.h>

#include "bench_designs.hpp"

namespace zemlitra {
namespace {

// The counter is the file's size in bytes.
void time_encoding(benchmark::State& state, const Bitmap& picture) {
    std::size_t size = 0;
    for (auto _ : state) {
        const Bytes png = encode_png(picture);
        // Copied out here because png ends with each pass; the counter shows the value of the last
        // one.
        size = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}

void encode_case(benchmark::State& state, Design (*make)(), std::uint32_t px) {
    // The image is part of a temporary that lives until this whole statement ends, so the
    // reference held by time_encoding stays valid through the loop.
    time_encoding(state, render_design(make(), px).value().image);
}

// A print page as the PNG sheets write it.
void encode_page_case(benchmark::State& state) {
    const Bitmap code = bench::rendered_link(1, 450);
    const std::vector<SheetItem> items{{std::nullopt, std::nullopt, code}};
    const PageImage page = render_sheets(bench::letter_sheet(SheetTemplate::Sign), items).front();
    time_encoding(state, Bitmap{page.width, page.height, PixelFormat::Rgb8, page.pixels});
}

BENCHMARK_CAPTURE(encode_case, link_640, bench::link_design, 640)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encode_case, link_1200, bench::link_design, 1200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encode_case, text_1200_bytes_1200, bench::long_text_design, 1200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encode_case, wifi_logo_1200, bench::wifi_logo_design, 1200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encode_case, transparent_link_1200, bench::transparent_link_design, 1200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(encode_page_case)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zemlitra
