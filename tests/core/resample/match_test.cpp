// The resampler against a plain reference of the float filter it replaced:
// every channel within 1 of the reference, over codes, noise, transparent
// pictures, every pixel format, both filters and every kind of size change.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "resample/fixed.hpp"
#include "resample/steps.hpp"
#include "support/code_pictures.hpp"
#include "zemlitra/resample.hpp"

namespace zemlitra {
namespace {

// The reference: a filter of single floats, colours weighted by alpha, the
// rows summed first and then filtered across, every sum in tap order.
namespace reference {

double kernel(ResizeFilter filter, double x) {
    x = std::fabs(x);
    if (filter == ResizeFilter::Triangle)
        return x < 1.0 ? 1.0 - x : 0.0;
    const auto sinc = [](double v) {
        return v == 0.0 ? 1.0 : std::sin(v * std::numbers::pi) / (v * std::numbers::pi);
    };
    return x < 3.0 ? sinc(x) * sinc(x / 3.0) : 0.0;
}

struct Axis {
    std::vector<std::int64_t> first;
    std::vector<std::vector<float>> weights;
    std::size_t widest = 0;
};

Axis axis(std::uint32_t from, std::uint32_t to, ResizeFilter filter) {
    const double ratio = static_cast<double>(from) / to;
    const double scale = std::max(ratio, 1.0);
    const double support = (filter == ResizeFilter::Triangle ? 1.0 : 3.0) * scale;
    const auto most = static_cast<std::int64_t>(std::ceil(support)) * 2 + 1;
    Axis result;
    for (std::uint32_t d = 0; d < to; ++d) {
        const double center = (d + 0.5) * ratio;
        std::int64_t first = std::clamp<std::int64_t>(
            static_cast<std::int64_t>(std::floor(center - support)), 0, from - 1);
        std::int64_t last = std::clamp<std::int64_t>(
            static_cast<std::int64_t>(std::ceil(center + support)), first + 1, from);
        last = std::min(last, first + most);
        std::vector<double> raw;
        double sum = 0;
        for (std::int64_t s = first; s < last; ++s) {
            raw.push_back(kernel(filter, (s + 0.5 - center) / scale));
            sum += raw.back();
        }
        if (sum == 0.0) {
            first = std::clamp<std::int64_t>(static_cast<std::int64_t>(center), 0, from - 1);
            raw = {1.0};
            sum = 1.0;
        }
        std::vector<float> weights;
        for (const double r : raw)
            weights.push_back(static_cast<float>(r / sum));
        result.first.push_back(first);
        result.widest = std::max(result.widest, weights.size());
        result.weights.push_back(std::move(weights));
    }
    return result;
}

std::uint8_t to_byte(float value) {
    const float clamped = std::clamp(value, 0.0f, 255.0f);
    const auto whole = static_cast<std::int32_t>(clamped);
    return static_cast<std::uint8_t>(whole + (clamped - static_cast<float>(whole) >= 0.5f));
}

// Rows of floats, four a pixel; colours weighted by alpha unless the row is
// opaque.
std::vector<std::vector<float>> weighted_rows(const Bitmap& rgba) {
    std::vector<std::vector<float>> rows(rgba.height);
    for (std::uint32_t y = 0; y < rgba.height; ++y) {
        const std::uint8_t* row = &rgba.pixels[std::size_t{y} * rgba.width * 4];
        bool opaque = true;
        for (std::uint32_t x = 0; x < rgba.width; ++x)
            opaque = opaque && row[x * 4 + 3] == 255;
        for (std::uint32_t k = 0; k < rgba.width * 4; ++k) {
            const float value = row[k];
            const float alpha = k % 4 == 3 || opaque ? 1.0f : row[k | 3];
            const float scale = k % 4 == 3 || opaque ? 1.0f : 1.0f / 255.0f;
            rows[y].push_back(opaque ? value : value * alpha * scale);
        }
    }
    return rows;
}

Bitmap resize(const Bitmap& source, std::uint32_t width, std::uint32_t height,
              ResizeFilter filter) {
    const Bitmap rgba = to_rgba8(source);
    const std::vector<std::vector<float>> rows = weighted_rows(rgba);
    const Axis across = axis(rgba.width, width, filter);
    const Axis down = axis(rgba.height, height, filter);
    Bitmap result = make_rgba(width, height);
    std::vector<float> sums(std::size_t{rgba.width} * 4);
    for (std::uint32_t y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0.0f);
        for (std::size_t t = 0; t < down.weights[y].size(); ++t) {
            for (std::size_t k = 0; k < sums.size(); ++k)
                sums[k] += down.weights[y][t] * rows[down.first[y] + t][k];
        }
        for (std::uint32_t x = 0; x < width; ++x) {
            float pixel[4] = {};
            for (std::size_t i = 0; i < across.widest; ++i) {
                const std::size_t s = across.first[x] + i;
                const float w = i < across.weights[x].size() ? across.weights[x][i] : 0.0f;
                for (std::size_t c = 0; c < 4; ++c)
                    pixel[c] += w * (s < rgba.width ? sums[s * 4 + c] : 0.0f);
            }
            const float alpha = std::min(std::max(pixel[3], 0.0f), 255.0f);
            std::uint8_t* out = &result.pixels[(std::size_t{y} * width + x) * 4];
            for (std::size_t c = 0; c < 3; ++c)
                out[c] = to_byte(alpha > 0.0f ? pixel[c] * 255.0f / alpha : 0.0f);
            out[3] = to_byte(alpha);
        }
    }
    return result;
}

}  // namespace reference

std::uint32_t next(std::uint32_t& state) {
    state = state * 1103515245 + 12345;
    return state >> 16;
}

Bitmap noise(std::uint32_t width, std::uint32_t height, PixelFormat format, bool opaque = false) {
    Bitmap bitmap{width, height, format, {}};
    bitmap.pixels.resize(std::size_t{width} * height * bytes_per_pixel(format));
    std::uint32_t state = width * 7919 + height;
    for (auto& byte : bitmap.pixels)
        byte = static_cast<std::uint8_t>(next(state));
    if (opaque && format == PixelFormat::Rgba8) {
        for (std::size_t i = 3; i < bitmap.pixels.size(); i += 4)
            bitmap.pixels[i] = 255;
    }
    return bitmap;
}

// A logo on a clear canvas: a disc with a soft edge in two colours, random
// colours under the clear pixels, a few pixels of low alpha.
Bitmap transparent_logo(std::uint32_t side) {
    Bitmap bitmap = make_rgba(side, side);
    std::uint32_t state = side;
    const float middle = side / 2.0f;
    for (std::uint32_t y = 0; y < side; ++y) {
        for (std::uint32_t x = 0; x < side; ++x) {
            std::uint8_t* p = &bitmap.pixels[(std::size_t{y} * side + x) * 4];
            const float distance = std::hypot(x + 0.5f - middle, y + 0.5f - middle);
            const float edge = std::clamp(middle * 0.7f - distance, 0.0f, 3.0f) / 3.0f;
            const bool left = x < side / 2;
            p[0] = edge > 0 ? (left ? 230 : 20) : static_cast<std::uint8_t>(next(state));
            p[1] = edge > 0 ? 40 : static_cast<std::uint8_t>(next(state));
            p[2] = edge > 0 ? (left ? 10 : 200) : static_cast<std::uint8_t>(next(state));
            p[3] = static_cast<std::uint8_t>(std::lround(edge * 255.0f));
            if ((x * 31 + y * 17) % 97 == 0)
                p[3] = static_cast<std::uint8_t>(1 + next(state) % 4);
        }
    }
    return bitmap;
}

// A grey picture with its high and low bytes set, 16 bits a sample.
Bitmap sixteen_bit(std::uint32_t width, std::uint32_t height, PixelFormat format) {
    Bitmap bitmap = noise(width, height, format);
    for (std::size_t i = 1; i < bitmap.pixels.size(); i += 4)
        bitmap.pixels[i] = 0xFF;  // opaque alpha where the format has one
    return bitmap;
}

struct Source {
    std::string name;
    Bitmap picture;
};

std::vector<Source> sources() {
    Style dark_on_clear;
    dark_on_clear.bg = std::nullopt;
    return {
        {"code", testing::code_picture("https://example.com/menu/7", 240)},
        {"clear code", testing::code_picture("https://example.com/menu/8", 180, dark_on_clear)},
        {"rgba noise", noise(97, 61, PixelFormat::Rgba8)},
        {"opaque rgba noise", noise(101, 67, PixelFormat::Rgba8, true)},
        {"rgb noise", noise(83, 59, PixelFormat::Rgb8)},
        {"grey noise", noise(45, 71, PixelFormat::Gray8)},
        {"grey alpha noise", noise(40, 33, PixelFormat::GrayAlpha8)},
        {"rgba16", sixteen_bit(29, 23, PixelFormat::Rgba16)},
        {"grey16", sixteen_bit(31, 19, PixelFormat::Gray16)},
        {"transparent logo", transparent_logo(96)},
        {"one pixel wide", noise(1, 40, PixelFormat::Rgb8)},
        {"one pixel high", noise(40, 1, PixelFormat::Rgba8, true)},
    };
}

// Enlarging, the same size, shrinking a little, by half, by a third, to a
// tenth and to one pixel, with sides kept or changed on their own.
std::vector<std::pair<std::uint32_t, std::uint32_t>> sizes(const Bitmap& source) {
    const auto scaled = [](std::uint32_t side, double factor) {
        return std::max<std::uint32_t>(1, static_cast<std::uint32_t>(side * factor));
    };
    std::vector<std::pair<std::uint32_t, std::uint32_t>> result;
    for (const double factor : {2.7, 1.0, 0.9, 0.5, 0.33, 0.1})
        result.emplace_back(scaled(source.width, factor), scaled(source.height, factor));
    result.emplace_back(1, 1);
    result.emplace_back(scaled(source.width, 0.5), scaled(source.height, 1.6));
    result.emplace_back(scaled(source.width, 1.3), scaled(source.height, 0.25));
    return result;
}

int largest_difference(const Bitmap& a, const Bitmap& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        largest = std::max(largest, std::abs(a.pixels[i] - b.pixels[i]));
    return largest;
}

TEST(ResampleMatch, EveryChannelWithinOneOfTheFloatFilter) {
    int largest = 0;
    for (const Source& source : sources()) {
        for (const auto& [width, height] : sizes(source.picture)) {
            for (const ResizeFilter filter : {ResizeFilter::Lanczos3, ResizeFilter::Triangle}) {
                const Bitmap expected = reference::resize(source.picture, width, height, filter);
                const Bitmap actual = resize(source.picture, width, height, filter);
                ASSERT_EQ(actual.width, width);
                ASSERT_EQ(actual.height, height);
                const int difference = largest_difference(actual, expected);
                EXPECT_LE(difference, 1)
                    << source.name << " to " << width << "x" << height
                    << (filter == ResizeFilter::Triangle ? " triangle" : " lanczos3");
                largest = std::max(largest, difference);
            }
        }
    }
    RecordProperty("largest_difference", largest);
}

TEST(ResampleMatch, ClearPixelsStayExactlyAsTheFloatFilterLeavesThem) {
    // Colours next to transparent pixels are weighted by alpha: no bleeding
    // of the colours hidden under clear pixels, and no rounding change.
    const Bitmap logo = transparent_logo(64);
    for (const auto& [width, height] : sizes(logo)) {
        for (const ResizeFilter filter : {ResizeFilter::Lanczos3, ResizeFilter::Triangle})
            EXPECT_EQ(resize(logo, width, height, filter),
                      reference::resize(logo, width, height, filter))
                << width << "x" << height;
    }
}

TEST(ResampleMatch, BothRegisterWidthsGiveTheSameBytes) {
    if (!__builtin_cpu_supports("avx2"))
        GTEST_SKIP() << "this processor has no AVX2";
    for (const Source& source : sources()) {
        if (!is_opaque(source.picture))
            continue;
        for (const auto& [width, height] : sizes(source.picture)) {
            for (const ResizeFilter filter : {ResizeFilter::Lanczos3, ResizeFilter::Triangle}) {
                const Taps across = make_taps(source.picture.width, width, filter);
                const Taps down = make_taps(source.picture.height, height, filter);
                const std::optional<Bitmap> narrow =
                    resize_opaque(source.picture, width, height, across, down, fixed_kernels_128());
                const std::optional<Bitmap> wide =
                    resize_opaque(source.picture, width, height, across, down, fixed_kernels_256());
                ASSERT_TRUE(narrow && wide) << source.name;
                EXPECT_EQ(*narrow, *wide) << source.name << " to " << width << "x" << height;
            }
        }
    }
}

}  // namespace
}  // namespace zemlitra
