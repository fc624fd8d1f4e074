// The program's start as far as its first frame, drawn without a renderer:
// the toolkit's context, the fonts, the App with its library and the first
// frame; and the resident memory it then holds.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "desktop/headless_app.hpp"
#include "support/temp_dir.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {
namespace {

// The process's resident memory in MiB.
double resident_mib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0.0;
}

// Latin text only, as most people's first minute.
constexpr const char* kLatin = "Caf\xC3\xA9 cr\xC3\xA8me \xE2\x80\x94 menu du jour";

void first_frame(benchmark::State& state) {
    testing::TempDir dir;
    for (auto _ : state) {
        testing::HeadlessApp headless(dir.path());
        headless.read_back_text = false;
        headless.frame_at(0.0);
        benchmark::DoNotOptimize(headless.app().preview);
    }
}
BENCHMARK(first_frame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Memory the started program holds after some frames of Latin text; run it
// on its own (--benchmark_filter=resident) for numbers free of the others.
void resident_memory_after_start(benchmark::State& state) {
    testing::TempDir dir;
    for (auto _ : state) {
        malloc_trim(0);
        const double before = resident_mib();
        auto headless = std::make_unique<testing::HeadlessApp>(dir.path());
        headless->read_back_text = false;
        headless->app().design.payload = Text{kLatin};
        for (int i = 0; i < 10; ++i) {
            headless->frame_at(i * 0.1);
        }
        state.counters["resident_mib"] = resident_mib();
        state.counters["growth_mib"] = resident_mib() - before;
    }
}
BENCHMARK(resident_memory_after_start)->Unit(benchmark::kMillisecond)->Iterations(1);

// Scalars of other scripts: a Japanese, a Chinese and a Korean sentence, an
// Arabic and a Hebrew word and some emoji.
std::vector<char32_t> other_scripts() {
    const std::string text =
        "\xE3\x81\x84\xE3\x82\x89\xE3\x81\xA3\xE3\x81\x97\xE3\x82\x83\xE3\x81\x84\xE3"
        "\x81\xBE\xE3\x81\x9B\xE6\x9C\xAC\xE6\x97\xA5\xE3\x81\xAE\xE3\x83\xA1\xE3\x83\x8B"
        "\xE3\x83\xA5\xE3\x83\xBC"  // いらっしゃいませ本日のメニュー
        "\xE6\xAC\xA2\xE8\xBF\x8E\xE5\x85\x89\xE4\xB8\xB4\xE5\x92\x96\xE5\x95\xA1\xE5\x92"
        "\x8C\xE8\x9B\x8B\xE7\xB3\x95"  // 欢迎光临咖啡和蛋糕
        "\xEC\xBB\xA4\xED\x94\xBC\xEC\x99\x80\xEC\xBC\x80\xEC\x9D\xB4\xED\x81\xAC"  // 커피와케이크
        "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"  // مرحبا שלום
        "\xF0\x9F\x98\x80\xF0\x9F\x8D\xB0\xE2\x98\x95\xF0\x9F\x8E\x89\xF0\x9F\x91\x8D";  // 😀🍰☕🎉👍
    std::vector<char32_t> scalars;
    for_each_scalar(text, [&](const DecodedScalar& decoded, std::size_t) {
        scalars.push_back(decoded.scalar);
    });
    return scalars;
}

// One load of every font and size, with no glyph of other scripts (0) or
// with those of other_scripts() in the body font (1), as when such a text
// first shows in a field.
void fonts_load(benchmark::State& state) {
    ImGuiContext* context = ImGui::CreateContext();
    const NotedScalars extra = state.range(0) == 0 ? NotedScalars{} : NotedScalars{other_scripts()};
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    for (auto _ : state) {
        Fonts::load(atlas, 1.0f, extra);
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
        state.counters["atlas_mpixels"] = width * height / 1e6;
    }
    malloc_trim(0);
    state.counters["resident_mib"] = resident_mib();
    ImGui::DestroyContext(context);
}
BENCHMARK(fonts_load)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace zemlitra
