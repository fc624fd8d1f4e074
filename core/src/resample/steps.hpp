#pragma once

// The steps of resizing and compositing, in files of their own.

#include <cstdint>
#include <optional>
#include <vector>

#include "zemlitra/model.hpp"
#include "zemlitra/resample.hpp"

namespace zemlitra {

// One row of any pixel format as 8-bit RGBA (16-bit samples keep their high
// byte).
void row_to_rgba8(const Bitmap& source, std::uint32_t y, std::uint8_t* out);

// Whether every pixel is opaque (as 8-bit RGBA would be).
bool is_opaque(const Bitmap& picture);

// Rounded to the nearest whole value, halves away from zero, within 0 to 255.
inline std::uint8_t to_byte(float value) {
    const float clamped = value < 0.0f ? 0.0f : value > 255.0f ? 255.0f : value;
    const auto whole = static_cast<std::int32_t>(clamped);
    return static_cast<std::uint8_t>(whole + (clamped - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

// The source span and normalised weights of every destination position.
struct Taps {
    std::vector<std::uint32_t> start;
    std::vector<std::uint32_t> count;
    std::vector<float> weights;  // `stride` entries per destination position
    std::size_t stride = 0;
    std::size_t widest = 0;  // the largest count; weights past a count are zero
};

Taps make_taps(std::uint32_t source_length, std::uint32_t destination_length, ResizeFilter filter);

// Source rows made on demand into a ring of `slots` rows, kept as long as
// the vertical taps may still need them, so memory stays a few rows wide.
template <class Sample, class MakeRow>
class RowRing {
  public:
    RowRing(std::size_t slots, std::size_t row_length, MakeRow make_row)
        : make_row_(make_row),
          rows_(slots, std::vector<Sample>(row_length, Sample{})),
          held_(slots, UINT32_MAX) {}

    const Sample* row(std::uint32_t y) {
        const std::size_t slot = y % rows_.size();
        if (held_[slot] != y) {
            make_row_(y, rows_[slot].data());
            held_[slot] = y;
        }
        return rows_[slot].data();
    }

  private:
    MakeRow make_row_;
    std::vector<std::vector<Sample>> rows_;
    std::vector<std::uint32_t> held_;
};

// Resizes with a separable filter into 8-bit RGBA, colours weighted by
// alpha; `filter` is Lanczos3 or Triangle.
Bitmap resize_filtered(const Bitmap& source, std::uint32_t width, std::uint32_t height,
                       ResizeFilter filter);

struct FixedKernels;

// The loops of the fixed-point filter for this processor.
const FixedKernels& best_fixed_kernels();

// The same filter for an opaque picture in fixed point, within 1 of the
// float filter in every channel; none when the weights need more range than
// 16 bits hold.
std::optional<Bitmap> resize_opaque(const Bitmap& source, std::uint32_t width, std::uint32_t height,
                                    const Taps& across, const Taps& down,
                                    const FixedKernels& kernels);

}  // namespace zemlitra
