/*
 * Times the steps between a design and a checked picture, together and apart: the full
 * render_design, the raster alone, the reading of codes, the grey conversion, and the decoding of
 * a large JPEG. The cases build their input before the timed loop and pass every result to
 * DoNotOptimize, which keeps the compiler from dropping the work. Inputs are computed from fixed
 * numbers and texts, so runs can be compared with each other.
 */
#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <cmath>
#include <string>

#include "bench_designs.hpp"
#include "check/grey_picture.hpp"

namespace zemlitra {
namespace {

using bench::link_design;
using bench::long_text_design;
using bench::wifi_logo_design;

void render_case(benchmark::State& state, Design (*make)(), std::uint32_t px) {
    // make runs once, before the loop, so building the design is not timed.
    const Design design = make();
    for (auto _ : state)
        benchmark::DoNotOptimize(render_design(design, px));
}

void raster_case(benchmark::State& state, std::uint32_t px) {
    // Encoding the text into a matrix happens here, which leaves only the drawing of its modules
    // in the loop. Set against render_case at the same size, this shows the raster's share.
    const QrMatrix matrix = *encode_qr_bits("https://example.com/menu", false);
    for (auto _ : state)
        benchmark::DoNotOptimize(render_raster(matrix, Style{}, px, std::nullopt));
}

void decode_all_case(benchmark::State& state, std::uint32_t px) {
    // The image is copied out of the temporary result, so code owns its pixels after this line.
    const Bitmap code = render_design(link_design(), px)->image;
    for (auto _ : state)
        benchmark::DoNotOptimize(decode_all(code));
}

void grey_picture_case(benchmark::State& state, Design (*make)(), std::uint32_t px) {
    const Bitmap code = render_design(make(), px)->image;
    for (auto _ : state)
        benchmark::DoNotOptimize(grey_picture(code));
}

// A picture without runs of one colour.
void grey_picture_noise_case(benchmark::State& state) {
    Bitmap picture = make_rgba(640, 640);
    std::uint32_t seed = 12345;
    for (auto& byte : picture.pixels) {
        // A linear congruential step. Unsigned arithmetic wraps modulo 2^32, and the fixed seed
        // gives the same picture in every run.
        seed = seed * 1103515245 + 12345;
        // The top eight bits are used because the low bits of such a sequence repeat quickly; the
        // lowest one merely alternates between 0 and 1.
        byte = static_cast<std::uint8_t>(seed >> 24);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(grey_picture(picture));
}

// A smooth 4000 x 3000 photograph-like picture at quality 90.
Bytes large_jpeg() {
    const int width = 4000;
    const int height = 3000;
    std::vector<unsigned char> rgb(std::size_t{width} * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows are packed without padding, three bytes to a pixel: pixel (2, 1) starts at (1 *
            // 4000 + 2) * 3 = 12006.
            unsigned char* p = rgb.data() + (std::size_t(y) * width + std::size_t(x)) * 3;
            // The wave stays between 28 and 228, so the cast to a byte cannot go out of range.
            p[0] = static_cast<unsigned char>(128 + 100 * std::sin(x * 0.01));
            p[1] = static_cast<unsigned char>(128 + 100 * std::cos(y * 0.013));
            // The largest sum is 3999 + 2999 = 6998, and 6998 / 28 gives 249, which still fits in
            // a byte.
            p[2] = static_cast<unsigned char>((x + y) / 28);
        }
    }
    tjhandle encoder = tjInitCompress();
    // A null pointer makes TurboJPEG allocate the output buffer itself, which is why it is
    // released with tjFree below.
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    tjCompress2(encoder, rgb.data(), width, 0, height, TJPF_RGB, &jpeg, &size, TJSAMP_420, 90, 0);
    Bytes bytes(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(encoder);
    return bytes;
}

void decode_jpeg_case(benchmark::State& state) {
    const Bytes jpeg = large_jpeg();
    for (auto _ : state)
        benchmark::DoNotOptimize(decode_image_bytes(jpeg));
}

// Everything after the label is passed on behind state: this runs render_case(state, link_design,
// 640) and is listed as render_case/link_640.
BENCHMARK_CAPTURE(render_case, link_640, link_design, 640)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(render_case, link_1200, link_design, 1200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(render_case, text_1200_bytes_640, long_text_design, 640)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(render_case, text_1200_bytes_1200, long_text_design, 1200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(render_case, wifi_logo_640, wifi_logo_design, 640)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(render_case, wifi_logo_1200, wifi_logo_design, 1200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(raster_case, link_640, 640)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(raster_case, link_1200, 1200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode_all_case, link_640, 640)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode_all_case, link_1200, 1200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(grey_picture_case, link_640, link_design, 640)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(grey_picture_case, wifi_logo_640, wifi_logo_design, 640)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(grey_picture_noise_case)->Unit(benchmark::kMillisecond);
BENCHMARK(decode_jpeg_case)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zemlitra
