// Decoding the pictures within the size limits that ask for the most work:
// data after the rows, very many scans or frames, the largest sides. Each
// must decode (or be refused) within a second. The counters give the file
// size and whether it decoded.

#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include "support/crafted_pictures.hpp"
#include "zemlitra/picture.hpp"

namespace zemlitra {
namespace {

constexpr std::uint32_t kSide = kMaxPictureSide;
// A little under the file limit, for the container around the data.
constexpr std::size_t kNearlyFileLimit = kMaxPictureFileBytes - 64 * 1024;

void decode_case(benchmark::State& state, Bytes (*make)()) {
    const Bytes file = make();
    bool decoded = false;
    for (auto _ : state) {
        const auto picture = decode_image_bytes(file);
        decoded = picture.has_value();
        benchmark::DoNotOptimize(picture);
    }
    state.counters["file_MB"] = static_cast<double>(file.size()) / 1e6;
    state.counters["decoded"] = decoded;
}

Bytes png_excess_data() {
    return testing::png_with_zeros_after_rows(10, kNearlyFileLimit);
}

Bytes png_largest_rgba() {
    Bitmap picture = make_rgba(kSide, kSide);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = static_cast<std::uint8_t>(i * 7 / 4096);
    return encode_png(picture);
}

Bytes png_largest_rgba_paeth() {
    return testing::png_filtered(kSide, kSide, 8, PNG_COLOR_TYPE_RGBA, PNG_FILTER_PAETH, false);
}

Bytes png_largest_rgba_interlaced() {
    return testing::png_filtered(kSide, kSide, 8, PNG_COLOR_TYPE_RGBA, PNG_FILTER_PAETH, true);
}

Bytes png_largest_grey_alpha16() {
    return testing::png_filtered(kSide, kSide, 16, PNG_COLOR_TYPE_GRAY_ALPHA, PNG_FILTER_PAETH,
                                 false);
}

Bytes png_largest_palette() {
    return testing::png_filtered(kSide, kSide, 1, PNG_COLOR_TYPE_PALETTE, PNG_FILTER_PAETH, true);
}

Bytes jpeg_most_scans() {
    return testing::jpeg_with_many_scans(kSide, kSide, 883);
}

// As many scans of one coefficient as are decoded at this size.
Bytes jpeg_most_scans_decoded() {
    return testing::jpeg_with_many_scans(kSide, kSide, 18);
}

// Fewer scans, each over every AC coefficient.
Bytes jpeg_widest_scans() {
    return testing::jpeg_with_many_scans(kSide, kSide, 15, 63);
}

// A smooth photograph-like picture as a progressive JPEG, in colour at full
// resolution: its pixels and its coefficients fill the memory limit.
Bytes jpeg_largest_progressive() {
    constexpr std::uint32_t kHeight = 4266;
    std::vector<std::uint8_t> rgb(std::size_t{kSide} * kHeight * 3);
    std::uint32_t grain = 1;
    for (std::size_t i = 0; i < rgb.size(); ++i) {
        grain = grain * 1103515245u + 12345u;
        rgb[i] = static_cast<std::uint8_t>((i / 3 % kSide) / 40 + i / 3 / kSide / 20 + i % 3 * 40 +
                                           (grain >> 29));
    }
    tjhandle encoder = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    tjCompress2(encoder, rgb.data(), static_cast<int>(kSide), 0, static_cast<int>(kHeight),
                TJPF_RGB, &jpeg, &size, TJSAMP_444, 90, TJFLAG_PROGRESSIVE);
    Bytes file(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(encoder);
    return file;
}

Bytes gif_most_frames() {
    return testing::gif_with_many_frames(16, kNearlyFileLimit / 18);
}

Bytes gif_largest() {
    return testing::gif_with_many_frames(kSide, 0);
}

Bytes webp_most_frames() {
    return testing::webp_with_many_frames(16, 16, kNearlyFileLimit / 50);
}

// The decoder's own buffer and the picture, both RGB, fill the memory limit.
Bytes webp_largest_lossy() {
    return testing::webp_lossy_with_alpha(kSide, kSide);
}

// Its decoder keeps two canvases of its own besides the picture.
Bytes webp_largest_first_frame() {
    return testing::webp_with_many_frames(kSide, 3200, 1);
}

Bytes bmp_largest() {
    return testing::bmp_of_one_bit(kSide, 6400);
}

BENCHMARK_CAPTURE(decode_case, png_10px_with_20MB_of_zeros_after_rows, png_excess_data)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode_case, png_8192px_rgba, png_largest_rgba)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode_case, png_8192px_rgba_paeth, png_largest_rgba_paeth)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode_case, png_8192px_rgba_paeth_interlaced, png_largest_rgba_interlaced)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode_case, png_8192px_grey_alpha_16_bits_paeth, png_largest_grey_alpha16)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode_case, png_8192px_one_bit_palette_interlaced, png_largest_palette)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode_case, jpeg_8192px_883_scans, jpeg_most_scans)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode_case, jpeg_8192px_18_scans, jpeg_most_scans_decoded)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode_case, jpeg_8192px_15_scans_of_63_coefficients, jpeg_widest_scans)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode_case, jpeg_8192x4266px_progressive, jpeg_largest_progressive)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode_case, gif_20MB_of_frames, gif_most_frames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode_case, gif_8192px, gif_largest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode_case, webp_20MB_of_frames, webp_most_frames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode_case, webp_8192px_lossy_with_alpha, webp_largest_lossy)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode_case, webp_8192x3200px_first_frame_of_two, webp_largest_first_frame)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode_case, bmp_8192x6400px_one_bit, bmp_largest)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zemlitra
