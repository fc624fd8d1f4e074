#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "zemlitra/pdf.hpp"
#include "zemlitra/render.hpp"
#include "zemlitra/sheet.hpp"

namespace zemlitra {
namespace {

Bitmap rendered_link(std::uint32_t number) {
    Design design;
    design.payload = Link{"https://example.com/menu/" + std::to_string(number)};
    return render_design(design, 450).value().image;
}

Sheet letter_sheet(SheetTemplate template_) {
    Sheet sheet;
    sheet.template_ = template_;
    sheet.paper = Paper::Letter;
    sheet.headline = "Scan for our menu";
    sheet.details = {"Free Wi-Fi for guests", "Open daily 8 to 10"};
    sheet.footer = "Corner Cafe";
    return sheet;
}

// Twenty codes rendered, laid out on one page and compressed.
void letter_sticker_page(benchmark::State& state) {
    const Sheet sheet = letter_sheet(SheetTemplate::Stickers);
    for (auto _ : state) {
        std::vector<Bitmap> codes;
        for (std::uint32_t i = 0; i < 20; ++i)
            codes.push_back(rendered_link(i));
        std::vector<SheetItem> items;
        for (const Bitmap& code : codes)
            items.push_back({std::nullopt, std::nullopt, code});
        std::vector<CompressedPage> pages;
        for (const PageImage& page : render_sheets(sheet, items))
            deflate_rgb(pages, page);
        benchmark::DoNotOptimize(pages);
    }
}

// One code already rendered: layout and compression only.
void letter_sign_page(benchmark::State& state) {
    const Sheet sheet = letter_sheet(SheetTemplate::Sign);
    const Bitmap code = rendered_link(1);
    const std::vector<SheetItem> items{{std::nullopt, std::nullopt, code}};
    for (auto _ : state) {
        std::vector<CompressedPage> pages;
        for (const PageImage& page : render_sheets(sheet, items))
            deflate_rgb(pages, page);
        benchmark::DoNotOptimize(pages);
    }
}

BENCHMARK(letter_sticker_page)->Unit(benchmark::kMillisecond);
BENCHMARK(letter_sign_page)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zemlitra
