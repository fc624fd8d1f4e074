#include <benchmark/benchmark.h>

#include <string>

#include "zemlitra/batch_input.hpp"

namespace zemlitra {
namespace {

constexpr std::size_t kFiveMebibytes = 5 * 1024 * 1024;

// A CSV export of 600 rows with a header, filling 5 MiB: every row holds a
// label, a link and a long quoted description spanning two lines.
std::string large_csv() {
    constexpr int kRows = 600;
    const std::size_t row_size = kFiveMebibytes / kRows;
    std::string csv = "Name,Link,Notes\r\n";
    for (int i = 0; i < kRows; ++i) {
        std::string row = "\"Table " + std::to_string(i) + "\",https://cafe.example/t/" +
                          std::to_string(i) + ",\"Seats four, by the window;\r\n";
        while (row.size() + 3 < row_size)
            row += "quiet \"\"corner\"\" with a view, ";
        csv += row + "\"\r\n";
    }
    return csv;
}

// A pasted list of 100,000 short lines.
std::string many_short_lines() {
    std::string text;
    for (int i = 0; i < 100000; ++i)
        text += "Item " + std::to_string(i) + ",shop.example/p/" + std::to_string(i) + "\n";
    return text;
}

void parse_case(benchmark::State& state, const std::string& (*input)()) {
    const std::string& text = input();
    for (auto _ : state)
        benchmark::DoNotOptimize(parse_batch(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

const std::string& csv_input() {
    static const std::string text = large_csv();
    return text;
}

const std::string& lines_input() {
    static const std::string text = many_short_lines();
    return text;
}

BENCHMARK_CAPTURE(parse_case, csv_5mib_600_rows, csv_input)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(parse_case, paste_100000_lines, lines_input)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zemlitra
