#include "resample/fixed.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "resample/steps.hpp"

namespace zemlitra {

namespace {

// Weights have as many fraction bits as 16 bits hold for the largest of
// them, up to where the sums of the pass would leave 32 bits; fewer than
// kFewestBits would round too coarsely.
constexpr int kMostRowBits = 20;
constexpr int kMostFilterBits = 16;
constexpr int kFewestBits = 12;
// The largest weight before the rounding fix of its position.
constexpr std::int32_t kWeightRoom = 30000;
// Fraction bits of the rows' sums between the two passes.
constexpr int kSumBits = 6;
constexpr std::int64_t kInt32Most = std::numeric_limits<std::int32_t>::max();

// The taps of one axis as fixed-point weights; each position's add up to
// exactly one, so flat areas keep their value, and its zero taps at either
// end are left out.
struct FixedAxis {
    std::vector<std::uint32_t> start;
    std::vector<std::uint32_t> count;
    std::vector<std::int16_t> weights;  // `stride` a position, zero past its count
    std::size_t stride = 0;
    int bits = 0;
    std::int64_t largest_magnitude = 0;  // of one position's weights summed
};

std::optional<FixedAxis> fixed_axis(const Taps& taps, int bits, std::size_t multiple) {
    const std::int32_t one = std::int32_t{1} << bits;
    const std::size_t positions = taps.start.size();
    std::vector<std::int32_t> quantized(taps.stride * positions);
    FixedAxis axis;
    axis.bits = bits;
    axis.start.resize(positions);
    axis.count.resize(positions);
    std::size_t widest = 1;
    for (std::size_t d = 0; d < positions; ++d) {
        const float* weights = &taps.weights[d * taps.stride];
        std::int32_t* q = &quantized[d * taps.stride];
        const std::size_t count = taps.count[d];
        std::int32_t sum = 0;
        std::size_t largest = 0;
        for (std::size_t i = 0; i < count; ++i) {
            q[i] = static_cast<std::int32_t>(std::lround(weights[i] * static_cast<float>(one)));
            if (std::abs(q[i]) > kWeightRoom)
                return std::nullopt;
            sum += q[i];
            largest = std::abs(q[i]) > std::abs(q[largest]) ? i : largest;
        }
        q[largest] += one - sum;
        if (std::abs(q[largest]) > std::numeric_limits<std::int16_t>::max())
            return std::nullopt;
        std::size_t first = 0;  // the weights add up to one: some are not zero
        while (q[first] == 0)
            ++first;
        std::size_t last = count;
        while (q[last - 1] == 0)
            --last;
        std::int64_t magnitude = 0;
        for (std::size_t i = first; i < last; ++i)
            magnitude += std::abs(q[i]);
        axis.start[d] = taps.start[d] + static_cast<std::uint32_t>(first);
        axis.count[d] = static_cast<std::uint32_t>(last - first);
        axis.largest_magnitude = std::max(axis.largest_magnitude, magnitude);
        widest = std::max(widest, last - first);
    }
    axis.stride = (widest + multiple - 1) / multiple * multiple;
    axis.weights.assign(axis.stride * positions, 0);
    for (std::size_t d = 0; d < positions; ++d) {
        const std::int32_t* q = &quantized[d * taps.stride + (axis.start[d] - taps.start[d])];
        std::copy_n(q, axis.count[d], &axis.weights[d * axis.stride]);
    }
    return axis;
}

// The axis with the most fraction bits, up to `most`, that `fits`.
template <class Fits>
std::optional<FixedAxis> fitting_axis(const Taps& taps, int most, std::size_t multiple, Fits fits) {
    for (int bits = most; bits >= kFewestBits; --bits) {
        std::optional<FixedAxis> axis = fixed_axis(taps, bits, multiple);
        if (axis && fits(*axis))
            return axis;
    }
    return std::nullopt;
}

int row_sum_shift(const FixedAxis& down) {
    return down.bits - kSumBits;
}

int filter_shift(const FixedAxis& across) {
    return across.bits + kSumBits;
}

// The largest magnitude of a rows' sum between the passes.
std::int64_t largest_row_sum(const FixedAxis& down) {
    const int shift = row_sum_shift(down);
    return (255 * down.largest_magnitude + (std::int64_t{1} << (shift - 1))) >> shift;
}

bool row_sums_fit(const FixedAxis& down) {
    return 255 * down.largest_magnitude + (std::int64_t{1} << (row_sum_shift(down) - 1)) <=
               kInt32Most &&
           largest_row_sum(down) <= std::numeric_limits<std::int16_t>::max();
}

// The vertical weights of each output row in pairs, two 16-bit weights in
// each 32-bit word.
std::vector<std::int32_t> weight_pairs(const FixedAxis& down) {
    std::vector<std::int32_t> pairs(down.weights.size() / 2);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto low = static_cast<std::uint16_t>(down.weights[2 * i]);
        const auto high = static_cast<std::uint16_t>(down.weights[2 * i + 1]);
        pairs[i] = static_cast<std::int32_t>(std::uint32_t{high} << 16 | low);
    }
    return pairs;
}

// The horizontal weights in pairs, each pair once for every channel.
std::vector<std::int16_t> channel_weights(const FixedAxis& across) {
    std::vector<std::int16_t> weights(across.weights.size() * 4);
    for (std::size_t i = 0; i < across.weights.size(); i += 2) {
        for (std::size_t c = 0; c < 4; ++c) {
            weights[i * 4 + c * 2] = across.weights[i];
            weights[i * 4 + c * 2 + 1] = across.weights[i + 1];
        }
    }
    return weights;
}

}  // namespace

const FixedKernels& best_fixed_kernels() {
    static const FixedKernels kernels =
        __builtin_cpu_supports("avx2") ? fixed_kernels_256() : fixed_kernels_128();
    return kernels;
}

std::optional<Bitmap> resize_opaque(const Bitmap& source, std::uint32_t width, std::uint32_t height,
                                    const Taps& across, const Taps& down,
                                    const FixedKernels& kernels) {
    const std::optional<FixedAxis> vertical = fitting_axis(down, kMostRowBits, 2, row_sums_fit);
    if (!vertical)
        return std::nullopt;
    const std::int64_t row_sum = largest_row_sum(*vertical);
    const std::optional<FixedAxis> horizontal =
        fitting_axis(across, kMostFilterBits, 4, [row_sum](const FixedAxis& axis) {
            return row_sum * axis.largest_magnitude +
                       (std::int64_t{1} << (filter_shift(axis) - 1)) <=
                   kInt32Most;
        });
    if (!horizontal)
        return std::nullopt;

    // RGB and RGBA rows are read where they are, others made RGBA first.
    const bool own_rows = source.format == PixelFormat::Rgb8 || source.format == PixelFormat::Rgba8;
    const std::size_t channels = source.format == PixelFormat::Rgb8 ? 3 : 4;
    const std::size_t length = std::size_t{source.width} * channels;
    const auto convert = [&source](std::uint32_t y, std::uint8_t* out) {
        row_to_rgba8(source, y, out);
    };
    RowRing<std::uint8_t, decltype(convert)> converted(own_rows ? 1 : down.stride,
                                                       own_rows ? 0 : length, convert);
    const auto row = [&](std::uint32_t y) {
        return own_rows ? source.pixels.data() + y * length : converted.row(y);
    };

    const std::vector<std::int32_t> pairs = weight_pairs(*vertical);
    const std::vector<std::int16_t> weights = channel_weights(*horizontal);
    const FixedFilter filter{horizontal->start.data(), weights.data(), horizontal->stride, width,
                             filter_shift(*horizontal)};
    const auto filter_row = channels == 3 ? kernels.filter_rgb : kernels.filter_rgba;
    std::vector<std::int16_t> sums((std::size_t{source.width} + horizontal->stride) * channels + 8,
                                   0);
    std::vector<const std::uint8_t*> rows(vertical->stride);
    Bitmap result = make_rgba(width, height);
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::uint32_t count = vertical->count[y];
        for (std::uint32_t i = 0; i < count; ++i)
            rows[i] = row(vertical->start[y] + i);
        if (count % 2 == 1)
            rows[count] = rows[count - 1];  // its weight is zero
        kernels.sum_rows({rows.data(), &pairs[y * vertical->stride / 2], (count + 1) / 2, length,
                          row_sum_shift(*vertical)},
                         sums.data());
        filter_row(sums.data(), filter, result.pixels.data() + std::size_t{y} * width * 4);
    }
    return result;
}

}  // namespace zemlitra
