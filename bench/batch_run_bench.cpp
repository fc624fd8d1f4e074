// Whole batch runs of 500 rows on all cores but one, as the program runs
// them. The counters give the thread count and the peak memory of the
// process (getrusage) above what it held before the first run; run one
// benchmark per process (--benchmark_filter) for the peak of that one.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <string>
#include <thread>

#include "zemlitra/batch_run.hpp"

namespace zemlitra {
namespace {

constexpr std::size_t kRows = 500;

double peak_megabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

unsigned program_threads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 1 ? cores - 1 : 1;
}

BatchWork hotel_rooms(BatchOutput output) {
    BatchWork work;
    for (std::size_t i = 0; i < kRows; ++i) {
        const std::string room = std::to_string(101 + i);
        work.rows.push_back({"Room " + room, Link{"https://grand-hotel.example/rooms/" + room}});
    }
    work.output = output;
    work.sheet.template_ = SheetTemplate::Stickers;
    work.sheet.paper = Paper::Letter;
    return work;
}

void batch_run(benchmark::State& state, BatchOutput output) {
    mallopt(M_MMAP_THRESHOLD, 16 << 20);  // as the program does
    const double before = peak_megabytes();
    const BatchWork work = hotel_rooms(output);
    const auto threads = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        auto file = run_batch(work, threads, [](std::size_t) {});
        if (!file)
            state.SkipWithError("a row did not render");
        benchmark::DoNotOptimize(file);
    }
    state.counters["threads"] = threads;
    state.counters["peak_MB_above_start"] = peak_megabytes() - before;
}

BENCHMARK_CAPTURE(batch_run, zip_500_rows_at_1200px, BatchOutput::Zip)
    ->Arg(program_threads())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(batch_run, stickers_pdf_500_rows, BatchOutput::Pdf)
    ->Arg(program_threads())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
}  // namespace zemlitra
