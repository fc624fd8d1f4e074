// Frames of the whole App on the Make and My codes tabs, drawn without a
// renderer; texture uploads cost nothing here.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench_app.hpp"
#include "zemlitra/library.hpp"
#include "zemlitra/picture.hpp"

namespace zemlitra {
namespace {

using bench::BenchApp;

constexpr int kCodes = 100;

// A photograph-like 512 px picture with grain, prepared as a logo.
Bytes logo_512() {
    Bitmap picture = make_rgba(512, 512);
    std::uint32_t grain = 12345;
    for (std::uint32_t y = 0; y < 512; ++y) {
        for (std::uint32_t x = 0; x < 512; ++x) {
            std::uint8_t* p = &picture.pixels[(std::size_t{y} * 512 + x) * 4];
            grain = grain * 1103515245u + 12345u;
            const int noise = static_cast<int>((grain >> 16) % 24);
            p[0] = static_cast<std::uint8_t>(100 + 80 * std::sin(x * 0.05) + noise);
            p[1] = static_cast<std::uint8_t>(100 + 80 * std::cos(y * 0.07) + noise);
            p[2] = static_cast<std::uint8_t>((x + y) / 5 + noise);
            p[3] = 255;
        }
    }
    return *prepare_logo_png(encode_png(picture));
}

std::vector<Design> saved_codes(const std::optional<Bytes>& logo) {
    std::vector<Design> codes;
    for (int i = 0; i < kCodes; ++i) {
        codes.push_back(Design{"Table " + std::to_string(i),
                               Link{"https://cafe.example/menu/table-" + std::to_string(i)},
                               Style{}, logo});
    }
    return codes;
}

// One frame after one more character of a link, as while typing.
void typing_a_link(benchmark::State& state) {
    BenchApp bench;
    auto& url = std::get<Link>(bench.app().design.payload).url;
    const std::string link = "https://cafe.example/menu/today";
    for (auto _ : state) {
        url = link.substr(0, 20 + url.size() % 12);
        bench.frame();
    }
}
BENCHMARK(typing_a_link)->Unit(benchmark::kMillisecond);

// The first My codes frame: the thumbnails that fit its time are rendered.
void my_codes_first_frame(benchmark::State& state) {
    BenchApp bench;
    bench.app().codes = saved_codes(std::nullopt);
    bench.app().tab = Tab::MyCodes;
    for (auto _ : state) {
        bench.app().thumbnails.clear();
        bench.frame();
    }
}
BENCHMARK(my_codes_first_frame)->Unit(benchmark::kMillisecond);

// A later My codes frame: every thumbnail is current, every code has a logo.
void my_codes_later_frame(benchmark::State& state) {
    BenchApp bench;
    bench.app().codes = saved_codes(logo_512());
    bench.app().tab = Tab::MyCodes;
    bench.frame();
    for (auto _ : state) {
        bench.frame();
    }
    state.counters["logo_bytes"] = static_cast<double>(bench.app().codes[0].logo_png->size());
}
BENCHMARK(my_codes_later_frame)->Unit(benchmark::kMillisecond);

// What comparing change keys alone costs for the same codes.
void change_keys_of_codes(benchmark::State& state) {
    const std::vector<Design> codes = saved_codes(logo_512());
    std::string key;
    for (auto _ : state) {
        for (const Design& code : codes) {
            key.clear();
            serialize_design_compact(code, key);
            benchmark::DoNotOptimize(key.data());
        }
    }
}
BENCHMARK(change_keys_of_codes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zemlitra
