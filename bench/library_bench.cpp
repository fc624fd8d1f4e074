/*
 * Times turning designs with large logos into text and back: the compact form of one design, then
 * whole libraries of 20 and 100. Inputs are built before each timed loop, so only the conversion
 * counts.
 */
#include <benchmark/benchmark.h>

#include "zemlitra/library.hpp"

namespace zemlitra {
namespace {

// A design with a logo of about the size a prepared 512 px logo takes.
Design design_with_logo(int index) {
    Bytes logo(150 * 1024);
    for (std::size_t i = 0; i < logo.size(); ++i)
        logo[i] = static_cast<std::uint8_t>(i * 31 + static_cast<std::size_t>(index));
    return Design{"Menu " + std::to_string(index), Link{"https://cafe.example/menu"}, Style{},
                  logo};
}

Library library_of(int count) {
    Library library;
    library.schema = 1;
    for (int i = 0; i < count; ++i)
        library.codes.push_back(design_with_logo(i));
    return library;
}

void compact_key(benchmark::State& state) {
    const Design design = design_with_logo(0);
    std::string key;
    for (auto _ : state) {
        // Clearing leaves the string's capacity alone, so later rounds can reuse its buffer.
        key.clear();
        serialize_design_compact(design, key);
        benchmark::DoNotOptimize(key.data());
    }
}
BENCHMARK(compact_key);

void write_library(benchmark::State& state) {
    const Library library = library_of(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(serialize_library_pretty(library));
}
BENCHMARK(write_library)->Arg(20)->Arg(100);

void read_library(benchmark::State& state) {
    const std::string text =
        *serialize_library_pretty(library_of(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(deserialize_library(text));
    // Text size times rounds lets the report show bytes per second, comparable between both
    // library sizes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(read_library)->Arg(20)->Arg(100);

}  // namespace
}  // namespace zemlitra
