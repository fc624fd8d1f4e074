/*
 * Works out, along one axis, which source pixels feed each destination position and with what
 * weights. make_taps centres the filter's kernel on the position, samples it at the source pixel
 * centres in reach and scales the weights to add up to 1.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "resample/steps.hpp"

namespace zemlitra {

namespace {

double sinc(double x) {
    if (x == 0.0)
        return 1.0;
    // At 0 this would be 0 / 0; the limit there is 1, returned above.
    const double a = x * std::numbers::pi;
    return std::sin(a) / a;
}

double kernel(ResizeFilter filter, double x) {
    x = std::fabs(x);
    if (filter == ResizeFilter::Triangle)
        return x < 1.0 ? 1.0 - x : 0.0;
    return x < 3.0 ? sinc(x) * sinc(x / 3.0) : 0.0;
}

double kernel_support(ResizeFilter filter) {
    return filter == ResizeFilter::Triangle ? 1.0 : 3.0;
}

}  // namespace

Taps make_taps(std::uint32_t source_length, std::uint32_t destination_length, ResizeFilter filter) {
    const double ratio = static_cast<double>(source_length) / destination_length;
    // Shrinking widens the kernel by the ratio, while enlarging keeps its own width. From 100 to
    // 25 with Triangle, the support is 4 and the stride 9.
    const double scale = std::max(ratio, 1.0);
    const double support = kernel_support(filter) * scale;
    Taps taps;
    taps.stride = static_cast<std::size_t>(std::ceil(support)) * 2 + 1;
    taps.start.resize(destination_length);
    taps.count.resize(destination_length);
    taps.weights.assign(taps.stride * destination_length, 0.0f);
    std::vector<double> raw(taps.stride);
    for (std::uint32_t d = 0; d < destination_length; ++d) {
        const double center = (d + 0.5) * ratio;
        const auto left = static_cast<std::int64_t>(std::floor(center - support));
        const auto right = static_cast<std::int64_t>(std::ceil(center + support));
        std::int64_t first = std::clamp<std::int64_t>(left, 0, source_length - 1);
        // Keeps at least one tap inside the source, which needs source_length to be 1 or more.
        std::int64_t last = std::clamp<std::int64_t>(right, first + 1, source_length);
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
        taps.widest = std::max(taps.widest, taps.count[d] + std::size_t{0});
        // Dividing by the sum keeps the brightness at the borders, where part of the kernel falls
        // outside the source.
        for (std::int64_t i = 0; i < last - first; ++i)
            taps.weights[d * taps.stride + i] = static_cast<float>(raw[i] / sum);
    }
    return taps;
}

}  // namespace zemlitra
