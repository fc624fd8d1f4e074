/*
 * Times the making of print pages at three depths: codes, layout and compression together, then
 * layout and compression, then compression alone. Codes become sheet items through items_of,
 * render_sheets turns the items into page images, and deflate_rgb adds each compressed page to a
 * vector. What a case leaves out of its time, it does before its loop.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_designs.hpp"
#include "zemlitra/pdf.hpp"

namespace zemlitra {
namespace {

using bench::letter_sheet;
using bench::rendered_link;

std::vector<Bitmap> twenty_codes() {
    std::vector<Bitmap> codes;
    for (std::uint32_t i = 0; i < 20; ++i)
        codes.push_back(rendered_link(i, 450));
    return codes;
}

std::vector<SheetItem> items_of(const std::vector<Bitmap>& codes) {
    std::vector<SheetItem> items;
    // One item per code, in the same order, with both optional fields left empty.
    for (const Bitmap& code : codes)
        items.push_back({std::nullopt, std::nullopt, code});
    return items;
}

// Twenty codes rendered, laid out on one page and compressed.
void letter_sticker_page(benchmark::State& state) {
    const Sheet sheet = letter_sheet(SheetTemplate::Stickers);
    for (auto _ : state) {
        // Rendered anew in each pass, so the twenty codes are part of this time, unlike in
        // letter_sign_page.
        const std::vector<Bitmap> codes = twenty_codes();
        std::vector<CompressedPage> pages;
        for (const PageImage& page : render_sheets(sheet, items_of(codes)))
            deflate_rgb(pages, page);
        benchmark::DoNotOptimize(pages);
    }
}

// One code already rendered: layout and compression only.
void letter_sign_page(benchmark::State& state) {
    const Sheet sheet = letter_sheet(SheetTemplate::Sign);
    const Bitmap code = rendered_link(1, 450);
    const std::vector<SheetItem> items{{std::nullopt, std::nullopt, code}};
    for (auto _ : state) {
        std::vector<CompressedPage> pages;
        for (const PageImage& page : render_sheets(sheet, items))
            deflate_rgb(pages, page);
        benchmark::DoNotOptimize(pages);
    }
}

// Compression of one finished page alone; the counter is the stream's size.
void deflate_case(benchmark::State& state, SheetTemplate template_, std::size_t code_count) {
    const std::vector<Bitmap> codes = twenty_codes();
    const std::vector<SheetItem> items = items_of(codes);
    // first() requires code_count to be at most the number of items, here twenty; the registered
    // cases pass 20 and 1. The page is copied out of the returned list and reused by every pass.
    const PageImage page =
        render_sheets(letter_sheet(template_), std::span(items).first(code_count)).front();
    std::size_t size = 0;
    for (auto _ : state) {
        // deflate_rgb adds to the vector it is given. A fresh one per pass keeps front() the page
        // just compressed and stops the output from piling up.
        std::vector<CompressedPage> pages;
        deflate_rgb(pages, page);
        size = pages.front().data.size();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["bytes"] = static_cast<double>(size);
}

BENCHMARK(letter_sticker_page)->Unit(benchmark::kMillisecond);
BENCHMARK(letter_sign_page)->Unit(benchmark::kMillisecond);
// The two cases compress a page full of codes and a page with a single one, so their times and
// stream sizes show the effect of the content.
BENCHMARK_CAPTURE(deflate_case, letter_stickers, SheetTemplate::Stickers, 20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(deflate_case, letter_sign, SheetTemplate::Sign, 1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zemlitra
