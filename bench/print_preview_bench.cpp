#include <benchmark/benchmark.h>

#include "zemlitra/render.hpp"
#include "zemlitra/resample.hpp"
#include "zemlitra/sheet.hpp"

namespace zemlitra {
namespace {

Sheet letter_stickers() {
    Sheet sheet;
    sheet.template_ = SheetTemplate::Stickers;
    sheet.paper = Paper::Letter;
    sheet.headline = "Scan for our menu";
    sheet.details = {"https://example.com/menu"};
    sheet.footer = "Corner Cafe";
    return sheet;
}

Design menu_link() {
    Design design;
    design.payload = Link{"https://example.com/menu"};
    return design;
}

// The Print tab's preview refresh for a Letter sticker sheet: the code
// rendered at the sticker size, laid out in every cell, and the page reduced
// to a third with the triangle filter. Uploading the texture is left out.
void letter_sticker_preview(benchmark::State& state) {
    const Design design = menu_link();
    const Sheet sheet = letter_stickers();
    for (auto _ : state) {
        const RenderedCode code = render_design(design, 450).value();
        std::vector<PageImage> pages = render_layout_preview(sheet, code.image);
        PageImage& page = pages.front();
        const Bitmap rgb{page.width, page.height, PixelFormat::Rgb8, std::move(page.pixels)};
        benchmark::DoNotOptimize(
            resize(rgb, rgb.width / 3, rgb.height / 3, ResizeFilter::Triangle));
    }
}

BENCHMARK(letter_sticker_preview)->Unit(benchmark::kMillisecond);

// Only the layout of the same sheet: the code in its twenty cells, and the labels.
void letter_sticker_layout(benchmark::State& state) {
    const RenderedCode code = render_design(menu_link(), 450).value();
    const Sheet sheet = letter_stickers();
    for (auto _ : state) {
        benchmark::DoNotOptimize(render_layout_preview(sheet, code.image));
    }
}

BENCHMARK(letter_sticker_layout)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zemlitra
