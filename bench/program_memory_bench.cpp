// Work that allocates pictures over and over, with the allocator set up as
// the program sets it (set_allocator_options, called by main): whole batch
// runs on all cores but one, as the program runs them, and on one thread,
// and the preview of a code. The counters of the batch runs give the thread
// count and the peak memory of the process (getrusage) above what it held
// before the first run; run one benchmark per process (--benchmark_filter)
// for the peak of that one.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>
#include <thread>

#include "allocator_options.hpp"
#include "zemlitra/batch_run.hpp"
#include "zemlitra/qr.hpp"
#include "zemlitra/render.hpp"

namespace zemlitra {
namespace {

double peak_megabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

unsigned program_threads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 1 ? cores - 1 : 1;
}

BatchWork hotel_rooms(BatchOutput output, std::size_t rows) {
    BatchWork work;
    for (std::size_t i = 0; i < rows; ++i) {
        const std::string room = std::to_string(101 + i);
        work.rows.push_back({"Room " + room, Link{"https://grand-hotel.example/rooms/" + room}});
    }
    work.output = output;
    work.sheet.template_ = SheetTemplate::Stickers;
    work.sheet.paper = Paper::Letter;
    return work;
}

// Arguments: the number of rows, then of threads.
void batch_run(benchmark::State& state, BatchOutput output) {
    set_allocator_options();
    const double before = peak_megabytes();
    const BatchWork work = hotel_rooms(output, static_cast<std::size_t>(state.range(0)));
    const auto threads = static_cast<unsigned>(state.range(1));
    for (auto _ : state) {
        auto file = run_batch(work, threads, [](std::size_t) {});
        if (!file)
            state.SkipWithError("a row did not render");
        benchmark::DoNotOptimize(file);
    }
    state.counters["threads"] = threads;
    state.counters["peak_MB_above_start"] = peak_megabytes() - before;
}

BENCHMARK_CAPTURE(batch_run, zip_at_1200px, BatchOutput::Zip)
    ->Args({500, program_threads()})
    ->Args({100, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(batch_run, stickers_pdf, BatchOutput::Pdf)
    ->Args({500, program_threads()})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// The raster of the Make tab's preview, and the whole preview with its
// decoding check.
void preview_raster(benchmark::State& state) {
    set_allocator_options();
    const QrMatrix matrix = *encode_qr_bits("https://example.com/menu", false);
    for (auto _ : state)
        benchmark::DoNotOptimize(render_raster(matrix, Style{}, 640, std::nullopt));
}
BENCHMARK(preview_raster)->Unit(benchmark::kMillisecond);

void preview(benchmark::State& state) {
    set_allocator_options();
    Design design;
    design.payload = Link{"https://example.com/menu"};
    for (auto _ : state)
        benchmark::DoNotOptimize(render_design(design, 640));
}
BENCHMARK(preview)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zemlitra
