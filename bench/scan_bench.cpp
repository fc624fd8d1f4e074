/*
 * Times finding a code in a 12-megapixel JPEG photo, first as a whole and then stage by stage.
 * photo_file draws and compresses the photo once per process, and all the cases share those bytes.
 * The single-stage cases run the stages before theirs ahead of the loop: fit_photo decodes first,
 * while read_fitted_photo and grey_fitted_photo decode and halve first.
 */
#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <cmath>
#include <cstdlib>

#include "check/grey_picture.hpp"
#include "zemlitra/picture.hpp"
#include "zemlitra/qr.hpp"
#include "zemlitra/render.hpp"
#include "zemlitra/resample.hpp"
#include "zemlitra/scan_picture.hpp"
#include "zemlitra/verify.hpp"

namespace zemlitra {
namespace {

constexpr std::uint32_t kPhotoWidth = 4000;
constexpr std::uint32_t kPhotoHeight = 3000;

// A 4000 x 3000 camera-like picture: a shaded, grainy table top with a
// printed code of 1300 px on it.
Bitmap photo_of_a_code() {
    Bitmap photo{kPhotoWidth, kPhotoHeight, PixelFormat::Rgb8, {}};
    photo.pixels.resize(std::size_t{kPhotoWidth} * kPhotoHeight * 3);
    std::uint32_t state = 7;
    for (std::uint32_t y = 0; y < kPhotoHeight; ++y) {
        for (std::uint32_t x = 0; x < kPhotoWidth; ++x) {
            // Fixed start and wrapping unsigned arithmetic, so the grain, and with it the picture,
            // is the same in every run.
            state = state * 1103515245 + 12345;
            // Slow waves across the picture move the brightness between 90 and 210, like uneven
            // light.
            const float shade = 150.0f + 60.0f * std::sin(x * 0.0011f) * std::cos(y * 0.0017f);
            // The top three bits give 0 to 7, so the grain runs from -4 to 3.
            const float grain = static_cast<float>(state >> 29) - 4.0f;
            std::uint8_t* p = &photo.pixels[(std::size_t{y} * kPhotoWidth + x) * 3];
            // The extremes are 90 - 4 - 25 = 61 in blue and 210 + 3 + 20 = 233 in red, so the
            // clamp changes nothing with these numbers. It matters if they are raised, because
            // casting a float beyond the range of a byte is undefined.
            p[0] = static_cast<std::uint8_t>(std::clamp(shade + grain + 20.0f, 0.0f, 255.0f));
            p[1] = static_cast<std::uint8_t>(std::clamp(shade + grain, 0.0f, 255.0f));
            p[2] = static_cast<std::uint8_t>(std::clamp(shade + grain - 25.0f, 0.0f, 255.0f));
        }
    }
    const Bitmap code = render_raster(*encode_qr_bits("https://example.com/menu/table-12", false),
                                      Style{}, 1300, std::nullopt);
    Bitmap rgba = to_rgba8(photo);
    // The code lies wholly inside the photo: 1500 + 1300 = 2800 and 800 + 1300 = 2100.
    composite_over(rgba, code, 1500, 800);
    // Goes back to three channels by leaving out alpha: p advances by 3 and q by 4, so the third
    // pixel is copied from rgba bytes 8 to 10 to photo bytes 6 to 8.
    for (std::size_t p = 0, q = 0; p < photo.pixels.size(); p += 3, q += 4)
        std::copy_n(&rgba.pixels[q], 3, &photo.pixels[p]);
    return photo;
}

Bytes jpeg_of(const Bitmap& rgb) {
    tjhandle encoder = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    tjCompress2(encoder, rgb.pixels.data(), static_cast<int>(rgb.width), 0,
                static_cast<int>(rgb.height), TJPF_RGB, &jpeg, &size, TJSAMP_420, 90, 0);
    // Copied before tjFree, since the buffer was allocated by TurboJPEG and does not outlive that
    // call.
    Bytes bytes(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(encoder);
    return bytes;
}

const Bytes& photo_file() {
    // Built on the first call and kept until the process ends. Callers fetch it before their timed
    // loop; inside one, the first pass would include drawing and compressing the photo.
    static const Bytes file = jpeg_of(photo_of_a_code());
    return file;
}

// What the Scan tab does with an opened photo: decode the file, then scan it.
void scan_photo_file(benchmark::State& state) {
    const Bytes& file = photo_file();
    for (auto _ : state) {
        const Bitmap picture = decode_image_bytes(file).value();
        const std::vector<std::string> texts = decode_image_qr(picture);
        // The photo holds exactly one code. Finding none or several makes the run an error, so the
        // time of a failed scan is not taken for a result.
        if (texts.size() != 1)
            state.SkipWithError("the code was not found");
        benchmark::DoNotOptimize(texts);
    }
}

// The parts of it on their own.
void decode_photo_file(benchmark::State& state) {
    const Bytes& file = photo_file();
    for (auto _ : state)
        benchmark::DoNotOptimize(decode_image_bytes(file).value());
}

void fit_photo(benchmark::State& state) {
    // Decoded ahead of the loop, so only the halving from 4000 x 3000 to 2000 x 1500 is timed.
    const Bitmap picture = decode_image_bytes(photo_file()).value();
    for (auto _ : state)
        benchmark::DoNotOptimize(resize(picture, 2000, 1500, ResizeFilter::Triangle));
}

void read_fitted_photo(benchmark::State& state) {
    const Bitmap fitted =
        resize(decode_image_bytes(photo_file()).value(), 2000, 1500, ResizeFilter::Triangle);
    for (auto _ : state)
        benchmark::DoNotOptimize(decode_all(fitted));
}

void grey_fitted_photo(benchmark::State& state) {
    const Bitmap fitted =
        resize(decode_image_bytes(photo_file()).value(), 2000, 1500, ResizeFilter::Triangle);
    for (auto _ : state)
        benchmark::DoNotOptimize(grey_picture(fitted));
}

BENCHMARK(scan_photo_file)->Unit(benchmark::kMillisecond);
BENCHMARK(decode_photo_file)->Unit(benchmark::kMillisecond);
BENCHMARK(fit_photo)->Unit(benchmark::kMillisecond);
BENCHMARK(read_fitted_photo)->Unit(benchmark::kMillisecond);
BENCHMARK(grey_fitted_photo)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zemlitra
