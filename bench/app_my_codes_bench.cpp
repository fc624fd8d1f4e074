// The My codes tab with a library of 3000 saved codes, every second one with
// a 400 px logo, drawn without a renderer. The textures keep a copy of their
// pixels, as a graphics driver that draws from main memory does, so that the
// memory counters hold them.
//
// One visit: the first frame, the frames until the visible thumbnails are
// there, frames with nothing to do, scrolling the grid, a jump far down and leaving for the Print
// tab. Times are in milliseconds; run it a few times on a shared machine and take the best (each
// run in a process of its own, for the memory counters).
//
// Then saving that library, as Ctrl+D does, and the steps of a save alone.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <string>

#include "bench_app.hpp"
#include "file_io.hpp"
#include "zemlitra/library.hpp"
#include "zemlitra/picture.hpp"

namespace zemlitra {
namespace {

using bench::BenchApp;
using Clock = std::chrono::steady_clock;

constexpr int kLibrarySize = 3000;
// Frames of scrolling by one notch of the mouse wheel each.
constexpr int kScrollFrames = 120;
// A bound on the frames of one filling phase.
constexpr int kMostFrames = 2000;

// A shop's 400 px logo: a disc in two colours with a white band, on a
// transparent square, prepared as a design stores it.
Bytes logo_400() {
    constexpr std::uint32_t kSide = 400;
    Bitmap picture = make_rgba(kSide, kSide);
    for (std::uint32_t y = 0; y < kSide; ++y) {
        for (std::uint32_t x = 0; x < kSide; ++x) {
            std::uint8_t* p = &picture.pixels[(std::size_t{y} * kSide + x) * 4];
            const double dx = x - 199.5;
            const double dy = y - 199.5;
            const double edge = 190.0 - std::hypot(dx, dy);
            const bool band = std::abs(dy + 0.3 * dx) < 28.0;
            p[0] = band ? 255 : static_cast<std::uint8_t>(160 + x / 8);
            p[1] = band ? 255 : static_cast<std::uint8_t>(40 + y / 5);
            p[2] = band ? 255 : 60;
            p[3] = static_cast<std::uint8_t>(std::clamp(edge * 255.0, 0.0, 255.0));
        }
    }
    return *prepare_logo_png(encode_png(picture));
}

const std::vector<Design>& large_library() {
    static const std::vector<Design> codes = [] {
        const Bytes logo = logo_400();
        std::vector<Design> made;
        for (int i = 0; i < kLibrarySize; ++i) {
            const std::string number = std::to_string(i);
            Design code{"Table " + number, Link{"https://cafe.example/menu/table-" + number},
                        Style{}, std::nullopt};
            if (i % 2 == 1) {
                code.logo_png = logo;
            }
            made.push_back(std::move(code));
        }
        return made;
    }();
    return codes;
}

struct Memory {
    double rss_mb = 0.0;
    double heap_mb = 0.0;
};

Memory memory_now() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0.0;
    double resident = 0.0;
    statm >> pages >> resident;
    const struct mallinfo2 heap = mallinfo2();
    constexpr double kMb = 1024.0 * 1024.0;
    return {resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMb,
            static_cast<double>(heap.uordblks + heap.hblkhd) / kMb};
}

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The frames of one phase: how many, the longest and all together.
struct Frames {
    int count = 0;
    double longest_ms = 0.0;
    double total_ms = 0.0;

    // Runs one frame and counts it; true when it asked to be drawn again at
    // once, as while thumbnails are missing.
    template <class Run>
    bool time(Run run) {
        const auto start = Clock::now();
        const Frame frame = run();
        const double ms = ms_since(start);
        ++count;
        longest_ms = std::max(longest_ms, ms);
        total_ms += ms;
        return frame.repaint_after == 0.0;
    }
};

Frames fill_in(BenchApp& bench) {
    Frames frames;
    while (frames.count < kMostFrames && frames.time([&] { return bench.frame(); })) {
    }
    return frames;
}

// The cards of the last frame that reach into the view, and how many of
// them show a thumbnail, from one frame that is read back.
struct ShownCards {
    int cards = 0;
    int with_thumbnail = 0;
};

ShownCards shown_cards(BenchApp& bench) {
    testing::HeadlessApp& headless = bench.headless();
    headless.read_back_text = true;
    bench.frame();
    headless.read_back_text = false;
    const auto in_grid = [](const testing::DrawnShape& shape) {
        return std::string_view(shape.window).find("codes_scroll") != std::string_view::npos;
    };
    const ImTextureID font = ImGui::GetIO().Fonts->TexID;
    const float view_top = 60.0f;
    const float view_bottom = ImGui::GetIO().DisplaySize.y - 40.0f;
    ShownCards shown;
    for (const testing::DrawnShape& card : headless.drawn_shapes()) {
        const bool card_fill = card.rgb == (IM_COL32_WHITE & ~IM_COL32_A_MASK) &&
                               card.texture == font && card.max.x - card.min.x > 200.0f;
        if (!in_grid(card) || !card_fill || card.max.y < view_top || card.min.y > view_bottom) {
            continue;
        }
        ++shown.cards;
        for (const testing::DrawnShape& picture : headless.drawn_shapes()) {
            if (in_grid(picture) && picture.texture != font && picture.min.x > card.min.x &&
                picture.max.x < card.max.x && picture.min.y > card.min.y &&
                picture.max.y < card.max.y) {
                ++shown.with_thumbnail;
                break;
            }
        }
    }
    return shown;
}

// The middle of the grid, where the mouse wheel turns.
const ImVec2 kOverGrid(590.0f, 450.0f);

void my_codes_with_3000_codes(benchmark::State& state) {
    Frames first;
    Frames filling;
    Frames settled;
    ShownCards shown;
    Frames scrolling;
    Frames jump;
    double leave_ms = 0.0;
    Memory idle;
    Memory visiting;
    for (auto _ : state) {
        BenchApp bench;
        bench.headless().textures.keep_pixels = true;
        bench.app().codes = large_library();
        bench.frame();
        bench.frame();
        idle = memory_now();

        bench.app().tab = Tab::MyCodes;
        first = Frames();
        first.time([&] { return bench.frame(); });
        filling = fill_in(bench);
        shown = shown_cards(bench);
        settled = Frames();
        for (int i = 0; i < 10; ++i) {
            settled.time([&] { return bench.frame(); });
        }

        scrolling = Frames();
        for (int i = 0; i < kScrollFrames; ++i) {
            scrolling.time([&] {
                bench.headless().scroll(kOverGrid, -1.0f, bench.next_time());
                return bench.frame();
            });
        }
        const Frames settle = fill_in(bench);
        scrolling.longest_ms = std::max(scrolling.longest_ms, settle.longest_ms);

        jump = Frames();
        jump.time([&] {
            bench.headless().scroll(kOverGrid, -2000.0f, bench.next_time());
            return bench.frame();
        });
        const Frames after_jump = fill_in(bench);
        jump.longest_ms = std::max(jump.longest_ms, after_jump.longest_ms);
        jump.total_ms += after_jump.total_ms;
        jump.count += after_jump.count;
        visiting = memory_now();

        bench.headless().read_back_text = true;
        bench.frame();
        const auto print = bench.headless().text_position("Print");
        bench.headless().read_back_text = false;
        if (!print) {
            state.SkipWithError("the Print tab is not drawn");
            break;
        }
        const auto start = Clock::now();
        bench.headless().click(ImVec2(print->x + 2.0f, print->y + 4.0f), bench.next_time());
        leave_ms = ms_since(start);
        if (bench.app().tab != Tab::Print) {
            state.SkipWithError("the click did not leave My codes");
            break;
        }
    }
    state.counters["first_frame_ms"] = first.longest_ms;
    state.counters["fill_frames"] = filling.count;
    state.counters["fill_longest_frame_ms"] = filling.longest_ms;
    state.counters["fill_all_frames_ms"] = first.total_ms + filling.total_ms;
    state.counters["cards_in_view"] = shown.cards;
    state.counters["cards_in_view_without_thumbnail"] = shown.cards - shown.with_thumbnail;
    state.counters["settled_longest_frame_ms"] = settled.longest_ms;
    state.counters["scroll_longest_frame_ms"] = scrolling.longest_ms;
    state.counters["jump_longest_frame_ms"] = jump.longest_ms;
    state.counters["jump_fill_frames"] = jump.count;
    state.counters["jump_fill_all_frames_ms"] = jump.total_ms;
    state.counters["leave_ms"] = leave_ms;
    state.counters["rss_idle_mb"] = idle.rss_mb;
    state.counters["rss_above_idle_mb"] = visiting.rss_mb - idle.rss_mb;
    state.counters["heap_above_idle_mb"] = visiting.heap_mb - idle.heap_mb;
}
BENCHMARK(my_codes_with_3000_codes)->Iterations(1)->Unit(benchmark::kMillisecond);

Library library_of_3000_codes() {
    Library library;
    library.schema = 1;
    library.lang = Lang::En;
    library.codes = large_library();
    return library;
}

// The whole save, over an earlier codes.json that becomes the backup.
void save_3000_codes(benchmark::State& state) {
    BenchApp bench;
    bench.app().codes = large_library();
    save_library(bench.app(), 2.0);
    for (auto _ : state) {
        if (save_library(bench.app(), 2.0)) {
            state.SkipWithError("the save failed");
        }
    }
}
BENCHMARK(save_3000_codes)->Unit(benchmark::kMillisecond);

void serialize_3000_codes(benchmark::State& state) {
    const Library library = library_of_3000_codes();
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = serialize_library_pretty(library)->size();
    }
    state.counters["file_mb"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(serialize_3000_codes)->Unit(benchmark::kMillisecond);

// The file written and flushed to the disk, as the last step of a save.
void write_3000_codes(benchmark::State& state) {
    const testing::TempDir dir;
    const std::string text = *serialize_library_pretty(library_of_3000_codes());
    for (auto _ : state) {
        if (replace_file(dir.path() / "codes.json", text, FileAccess::Private)) {
            state.SkipWithError("the write failed");
        }
    }
}
BENCHMARK(write_3000_codes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zemlitra
