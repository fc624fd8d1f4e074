/*
 * Converts bitmaps to 8-bit RGBA, scales them and blends one over another. Filtered scaling works
 * in two passes with weights worked out per axis beforehand: source rows are filtered horizontally
 * when first needed, then summed vertically into each result row. In between, colours are
 * multiplied by alpha, so that transparent pixels do not bleed their colour into visible ones.
 * Nearest-pixel scaling goes without weights and copies from converted rows.
 */
#include "zemlitra/resample.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace zemlitra {

namespace {

// Two-byte samples are read in the machine's byte order and cut down to their high byte, so 0xABCD
// becomes 0xAB. The memcpy avoids an unaligned read.
std::uint8_t sample8(const std::uint8_t* p, std::size_t sample_bytes) {
    if (sample_bytes == 1)
        return *p;
    std::uint16_t value;
    std::memcpy(&value, p, 2);
    return static_cast<std::uint8_t>(value >> 8);
}

// One row of any pixel format as 8-bit RGBA.
void row_to_rgba8(const Bitmap& source, std::uint32_t y, std::uint8_t* out) {
    const std::size_t sample_bytes = bytes_per_sample(source.format);
    const std::size_t channels = channel_count(source.format);
    const std::size_t pixel_bytes = sample_bytes * channels;
    const std::uint8_t* row = source.pixels.data() + std::size_t{y} * source.width * pixel_bytes;
    if (source.format == PixelFormat::Rgba8) {
        std::memcpy(out, row, std::size_t{source.width} * 4);
        return;
    }
    for (std::uint32_t x = 0; x < source.width; ++x, row += pixel_bytes, out += 4) {
        const std::uint8_t first = sample8(row, sample_bytes);
        if (channels <= 2) {
            out[0] = out[1] = out[2] = first;
            out[3] = channels == 2 ? sample8(row + sample_bytes, sample_bytes) : 255;
        } else {
            out[0] = first;
            out[1] = sample8(row + sample_bytes, sample_bytes);
            out[2] = sample8(row + 2 * sample_bytes, sample_bytes);
            out[3] = channels == 4 ? sample8(row + 3 * sample_bytes, sample_bytes) : 255;
        }
    }
}

double sinc(double x) {
    // The limit at 0, where the formula below would divide zero by zero.
    if (x == 0.0)
        return 1.0;
    const double a = x * std::numbers::pi;
    return std::sin(a) / a;
}

// The triangle falls from 1 to 0 within one pixel. The other filter is a sinc windowed by a three
// times wider sinc, which ends at distance 3 and has negative parts.
double kernel(ResizeFilter filter, double x) {
    x = std::fabs(x);
    if (filter == ResizeFilter::Triangle)
        return x < 1.0 ? 1.0 - x : 0.0;
    return x < 3.0 ? sinc(x) * sinc(x / 3.0) : 0.0;
}

double kernel_support(ResizeFilter filter) {
    return filter == ResizeFilter::Triangle ? 1.0 : 3.0;
}

// The source span and normalised weights of every destination position.
struct Taps {
    std::vector<std::uint32_t> start;
    std::vector<std::uint32_t> count;
    std::vector<float> weights;  // `stride` entries per destination position
    std::size_t stride = 0;
};

// When shrinking, the kernel is widened by the ratio so that source pixels are not skipped; when
// enlarging, it keeps its own width. Shrinking 100 to 25 with the triangle gives ratio 4, support
// 4 and stride 9. Position 0 then has its centre at 2 and a span of -2 to 6, cut to the six pixels
// from 0 to 5.
Taps make_taps(std::uint32_t source_length, std::uint32_t destination_length, ResizeFilter filter) {
    const double ratio = static_cast<double>(source_length) / destination_length;
    const double scale = std::max(ratio, 1.0);
    const double support = kernel_support(filter) * scale;
    Taps taps;
    taps.stride = static_cast<std::size_t>(std::ceil(support)) * 2 + 1;
    taps.start.resize(destination_length);
    taps.count.resize(destination_length);
    taps.weights.assign(taps.stride * destination_length, 0.0f);
    std::vector<double> raw(taps.stride);
    for (std::uint32_t d = 0; d < destination_length; ++d) {
        // The halves here and in the kernel's argument refer to pixel centres, which keeps the
        // picture from shifting when it is scaled.
        const double center = (d + 0.5) * ratio;
        const auto left = static_cast<std::int64_t>(std::floor(center - support));
        const auto right = static_cast<std::int64_t>(std::ceil(center + support));
        std::int64_t first = std::clamp<std::int64_t>(left, 0, source_length - 1);
        // Keeps at least one source pixel in the span, also at the far edge.
        std::int64_t last = std::clamp<std::int64_t>(right, first + 1, source_length);
        // The span must not exceed the stride, which is the size of raw and of each position's
        // share of the weights.
        last = std::min<std::int64_t>(last, first + static_cast<std::int64_t>(taps.stride));
        double sum = 0;
        for (std::int64_t s = first; s < last; ++s) {
            raw[s - first] = kernel(filter, (s + 0.5 - center) / scale);
            sum += raw[s - first];
        }
        if (sum == 0.0) {  // no tap reached the kernel: take the nearest pixel
            first =
                std::clamp<std::int64_t>(static_cast<std::int64_t>(center), 0, source_length - 1);
            last = first + 1;
            raw[0] = sum = 1.0;
        }
        taps.start[d] = static_cast<std::uint32_t>(first);
        taps.count[d] = static_cast<std::uint32_t>(last - first);
        for (std::int64_t i = 0; i < last - first; ++i) {
            // Dividing by the sum makes the weights of a position add up to 1, so a kernel cut off
            // at the border does not change the brightness.
            taps.weights[d * taps.stride + i] = static_cast<float>(raw[i] / sum);
        }
    }
    return taps;
}

// lround gives a long, so the limits are long as well. The clamp catches values that negative
// weights push out of range.
std::uint8_t to_byte(float value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// Filtered rows are made on demand and kept in a ring as long as the
// vertical taps may still need them, so memory stays a few rows wide.
class RowCache {
  public:
    // The cache keeps references, so the source and the taps must outlive it. UINT32_MAX marks a
    // slot that holds no row yet.
    RowCache(const Bitmap& source, const Taps& horizontal, std::uint32_t width, std::size_t slots)
        : source_(source),
          horizontal_(horizontal),
          width_(width),
          rgba_(std::size_t{source.width} * 4),
          premultiplied_(std::size_t{source.width} * 4),
          rows_(slots, std::vector<float>(std::size_t{width} * 4)),
          held_(slots, UINT32_MAX) {}

    // Row y lives in slot y modulo the number of slots, so consecutive rows do not displace each
    // other as long as there are no more of them than slots. With 9 slots, rows 3 and 12 share
    // slot 3. The reference returned is good until another row claims the slot.
    const std::vector<float>& row(std::uint32_t y) {
        const std::size_t slot = y % rows_.size();
        if (held_[slot] != y) {
            filter_row(y, rows_[slot]);
            held_[slot] = y;
        }
        return rows_[slot];
    }

  private:
    void filter_row(std::uint32_t y, std::vector<float>& out) {
        row_to_rgba8(source_, y, rgba_.data());
        for (std::size_t x = 0; x < source_.width; ++x) {
            const float alpha = rgba_[x * 4 + 3];
            for (std::size_t c = 0; c < 3; ++c) {
                // Stays on the scale of 0 to 255: a colour of 200 at alpha 128 becomes about
                // 100.4.
                premultiplied_[x * 4 + c] = rgba_[x * 4 + c] * alpha * (1.0f / 255.0f);
            }
            premultiplied_[x * 4 + 3] = alpha;
        }
        for (std::uint32_t d = 0; d < width_; ++d) {
            float sum[4] = {0, 0, 0, 0};
            // Weights start at the position's own stride, pixels at the first source column it
            // uses.
            const float* weights = &horizontal_.weights[d * horizontal_.stride];
            const float* pixel = &premultiplied_[std::size_t{horizontal_.start[d]} * 4];
            for (std::uint32_t i = 0; i < horizontal_.count[d]; ++i, pixel += 4) {
                for (int c = 0; c < 4; ++c)
                    sum[c] += weights[i] * pixel[c];
            }
            std::copy(sum, sum + 4, &out[std::size_t{d} * 4]);
        }
    }

    const Bitmap& source_;
    const Taps& horizontal_;
    std::uint32_t width_;
    std::vector<std::uint8_t> rgba_;
    std::vector<float> premultiplied_;
    std::vector<std::vector<float>> rows_;
    std::vector<std::uint32_t> held_;
};

Bitmap resize_filtered(const Bitmap& source, std::uint32_t width, std::uint32_t height,
                       ResizeFilter filter) {
    const Taps horizontal = make_taps(source.width, width, filter);
    const Taps vertical = make_taps(source.height, height, filter);
    // One slot per possible vertical tap, so the rows needed for one result row fit in together.
    RowCache cache(source, horizontal, width, vertical.stride);
    Bitmap result = make_rgba(width, height);
    std::vector<float> sum(std::size_t{width} * 4);
    for (std::uint32_t y = 0; y < height; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        for (std::uint32_t i = 0; i < vertical.count[y]; ++i) {
            const float weight = vertical.weights[y * vertical.stride + i];
            const std::vector<float>& row = cache.row(vertical.start[y] + i);
            for (std::size_t k = 0; k < sum.size(); ++k)
                sum[k] += weight * row[k];
        }
        std::uint8_t* out = result.pixels.data() + std::size_t{y} * width * 4;
        for (std::uint32_t x = 0; x < width; ++x, out += 4) {
            const float* p = &sum[std::size_t{x} * 4];
            // Negative kernel weights can push alpha below 0 or above 255 near sharp edges, so it
            // is clamped before it serves as a divisor.
            const float alpha = std::clamp(p[3], 0.0f, 255.0f);
            out[3] = to_byte(alpha);
            // Fully transparent pixels have no colour to recover, and the division below would be
            // by zero.
            if (alpha <= 0.0f)
                continue;
            for (int c = 0; c < 3; ++c)
                out[c] = to_byte(p[c] * 255.0f / alpha);
        }
    }
    return result;
}

// Picks the source pixel under the centre of each result pixel, in whole numbers. From 4 columns
// to 2, x = 0 gives 1 * 4 / 4 = 1 and x = 1 gives 3. As 2x + 1 is less than twice the width, the
// index stays inside the source.
Bitmap resize_nearest(const Bitmap& source, std::uint32_t width, std::uint32_t height) {
    Bitmap result = make_rgba(width, height);
    std::vector<std::uint32_t> columns(width);
    for (std::uint32_t x = 0; x < width; ++x) {
        columns[x] = static_cast<std::uint32_t>((std::uint64_t{x} * 2 + 1) * source.width /
                                                (std::uint64_t{width} * 2));
    }
    std::vector<std::uint8_t> row(std::size_t{source.width} * 4);
    std::uint32_t converted_row = UINT32_MAX;
    for (std::uint32_t y = 0; y < height; ++y) {
        const auto source_y = static_cast<std::uint32_t>(
            (std::uint64_t{y} * 2 + 1) * source.height / (std::uint64_t{height} * 2));
        // When enlarging, neighbouring result rows often share a source row, which is then
        // converted just once.
        if (source_y != converted_row) {
            row_to_rgba8(source, source_y, row.data());
            converted_row = source_y;
        }
        std::uint8_t* out = result.pixels.data() + std::size_t{y} * width * 4;
        for (std::uint32_t x = 0; x < width; ++x) {
            std::memcpy(out + std::size_t{x} * 4, &row[std::size_t{columns[x]} * 4], 4);
        }
    }
    return result;
}

}  // namespace

// A bitmap that is already in the target format is returned as a copy.
Bitmap to_rgba8(const Bitmap& source) {
    if (source.format == PixelFormat::Rgba8)
        return source;
    Bitmap result = make_rgba(source.width, source.height);
    for (std::uint32_t y = 0; y < source.height; ++y) {
        row_to_rgba8(source, y, result.pixels.data() + std::size_t{y} * source.width * 4);
    }
    return result;
}

Bitmap resize(const Bitmap& source, std::uint32_t width, std::uint32_t height,
              ResizeFilter filter) {
    // A result has at least one pixel per side, which also keeps the ratio in make_taps from
    // dividing by zero.
    width = std::max(width, 1u);
    height = std::max(height, 1u);
    // An empty source has nothing to sample, and the last valid index, its length less 1, would
    // wrap around.
    if (source.width == 0 || source.height == 0)
        return make_rgba(width, height);
    if (filter == ResizeFilter::Nearest)
        return resize_nearest(source, width, height);
    return resize_filtered(source, width, height, filter);
}

// Scales both sides by one factor: 400 x 100 with a longest side of 200 becomes 200 x 50. The 1u
// prevents a division by zero for an empty source, and a side that rounds to 0 is raised to 1 by
// resize.
Bitmap resize_to_longest_side(const Bitmap& source, std::uint32_t longest) {
    const float scale = static_cast<float>(longest) /
                        static_cast<float>(std::max({source.width, source.height, 1u}));
    const auto scaled = [scale](std::uint32_t side) {
        return static_cast<std::uint32_t>(std::round(static_cast<float>(side) * scale));
    };
    return resize(source, scaled(source.width), scaled(source.height), ResizeFilter::Lanczos3);
}

// Both bitmaps must be 8-bit RGBA, as pixels are addressed in steps of four bytes. The position
// may be negative or reach past the destination; pixels outside are skipped.
void composite_over(Bitmap& destination, const Bitmap& source, std::int64_t x, std::int64_t y) {
    for (std::uint32_t row = 0; row < source.height; ++row) {
        const std::int64_t dy = y + row;
        if (dy < 0 || dy >= destination.height)
            continue;
        for (std::uint32_t column = 0; column < source.width; ++column) {
            const std::int64_t dx = x + column;
            if (dx < 0 || dx >= destination.width)
                continue;
            const std::uint8_t* s = &source.pixels[(std::size_t{row} * source.width + column) * 4];
            std::uint8_t* d =
                &destination.pixels[(static_cast<std::size_t>(dy) * destination.width +
                                     static_cast<std::size_t>(dx)) *
                                    4];
            if (s[3] == 0)
                continue;
            // Opaque pixels replace the destination, and the blend below would give the same
            // result more slowly.
            if (s[3] == 255) {
                std::memcpy(d, s, 4);
                continue;
            }
            const float sa = s[3] / 255.0f;
            const float da = d[3] / 255.0f;
            // Source alpha is above 0 here, so the divisor is too. Black at alpha 128 over an
            // opaque 200 gives 200 * 127 / 255, rounded to 100, and the result stays opaque.
            const float out_alpha = sa + da * (1.0f - sa);
            for (int c = 0; c < 3; ++c) {
                d[c] = to_byte((s[c] * sa + d[c] * da * (1.0f - sa)) / out_alpha);
            }
            d[3] = to_byte(out_alpha * 255.0f);
        }
    }
}

}  // namespace zemlitra
