/*
 * Turns bitmaps of any pixel format into 8-bit RGBA, resizes them, tests them for opacity and lays
 * one over another. row_to_rgba8 does the format work a row at a time for the full conversion, the
 * nearest-pixel resize and the 16-bit opacity test. resize makes the target sides at least 1 and
 * then chooses between the nearest-pixel loop here and resize_filtered. composite_over converts
 * nothing: it steps 4 bytes a pixel through both bitmaps, so both must already be 8-bit RGBA.
 */
#include "zemlitra/resample.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "resample/steps.hpp"

namespace zemlitra {

namespace {

// A 16-bit sample is in the machine's byte order, so 0xABCD gives 0xAB. It is read with memcpy
// because p need not be aligned for a 16-bit load.
std::uint8_t sample8(const std::uint8_t* p, std::size_t sample_bytes) {
    if (sample_bytes == 1)
        return *p;
    std::uint16_t value;
    std::memcpy(&value, p, 2);
    return static_cast<std::uint8_t>(value >> 8);
}

}  // namespace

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
        // One or two channels mean grey, repeated into red, green and blue, with the second
        // channel as alpha. Formats without alpha get 255.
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

namespace {

Bitmap resize_nearest(const Bitmap& source, std::uint32_t width, std::uint32_t height) {
    Bitmap result = make_rgba(width, height);
    std::vector<std::uint32_t> columns(width);
    for (std::uint32_t x = 0; x < width; ++x) {
        // Takes the source column under the centre of destination column x, floor((x + 0.5) *
        // source.width / width), in whole numbers. From 5 columns to 2, x = 0 gives 5 / 4 = 1 and
        // x = 1 gives 15 / 4 = 3. As x * 2 + 1 stays below width * 2, the result stays below
        // source.width.
        columns[x] = static_cast<std::uint32_t>((std::uint64_t{x} * 2 + 1) * source.width /
                                                (std::uint64_t{width} * 2));
    }
    std::vector<std::uint8_t> row(std::size_t{source.width} * 4);
    const std::size_t row_bytes = std::size_t{width} * 4;
    // No source row has this number, so the first pass always converts a row and the copy below
    // never reaches above row 0.
    std::uint32_t converted_row = UINT32_MAX;
    for (std::uint32_t y = 0; y < height; ++y) {
        // source_y never goes down as y grows, so remembering one row catches every repeat. From 2
        // rows to 4 the sequence is 0, 0, 1, 1, and only two rows are converted.
        const auto source_y = static_cast<std::uint32_t>(
            (std::uint64_t{y} * 2 + 1) * source.height / (std::uint64_t{height} * 2));
        std::uint8_t* out = result.pixels.data() + y * row_bytes;
        if (source_y == converted_row) {  // the same source row: a copy of the row above
            std::memcpy(out, out - row_bytes, row_bytes);
            continue;
        }
        row_to_rgba8(source, source_y, row.data());
        converted_row = source_y;
        for (std::uint32_t x = 0; x < width; ++x) {
            std::memcpy(out + std::size_t{x} * 4, &row[std::size_t{columns[x]} * 4], 4);
        }
    }
    return result;
}

}  // namespace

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
    // resize_to_longest_side leans on this: a 1000 by 1 picture at longest side 100 scales its
    // height to 0.1, which rounds to 0 and becomes 1 here.
    width = std::max(width, 1u);
    height = std::max(height, 1u);
    // An empty source has no pixel to sample, so the new bitmap is returned as make_rgba gives it.
    if (source.width == 0 || source.height == 0)
        return make_rgba(width, height);
    if (filter == ResizeFilter::Nearest)
        return resize_nearest(source, width, height);
    return resize_filtered(source, width, height, filter);
}

// Scales both sides by one factor, up as well as down: 400 by 300 with longest 200 gives 200 by
// 150. The 1u keeps an empty source from dividing by zero.
Bitmap resize_to_longest_side(const Bitmap& source, std::uint32_t longest) {
    const float scale = static_cast<float>(longest) /
                        static_cast<float>(std::max({source.width, source.height, 1u}));
    const auto scaled = [scale](std::uint32_t side) {
        return static_cast<std::uint32_t>(std::round(static_cast<float>(side) * scale));
    };
    return resize(source, scaled(source.width), scaled(source.height), ResizeFilter::Lanczos3);
}

namespace {

// Every alpha byte of an 8-bit row of `pixel_bytes` a pixel, the alpha last,
// ANDed together, whole pixels at a time.
template <class Word>
std::uint8_t alpha_of_row(const std::uint8_t* row, std::size_t width) {
    // Starts with all bits set, the neutral value for AND, so a row of width 0 counts as opaque.
    // The last byte ends as 255 only if every alpha in the row is 255.
    Word all = static_cast<Word>(~Word{0});
    for (std::size_t x = 0; x < width; ++x) {
        Word word;
        std::memcpy(&word, row + x * sizeof(Word), sizeof(Word));
        all &= word;
    }
    // Copying back to bytes makes the last byte in memory the alpha whatever the machine's byte
    // order.
    std::uint8_t bytes[sizeof(Word)];
    std::memcpy(bytes, &all, sizeof(Word));
    return bytes[sizeof(Word) - 1];
}

}  // namespace

// An odd channel count has no alpha. 16-bit rows are judged after conversion, so an alpha of
// 0xFF00 counts as opaque. The first row with a lower alpha ends the search.
bool is_opaque(const Bitmap& picture) {
    const std::size_t channels = channel_count(picture.format);
    if (channels % 2 == 1)
        return true;
    const std::size_t sample_bytes = bytes_per_sample(picture.format);
    const std::size_t row_bytes = std::size_t{picture.width} * channels * sample_bytes;
    std::vector<std::uint8_t> converted(sample_bytes == 1 ? 0 : std::size_t{picture.width} * 4);
    for (std::uint32_t y = 0; y < picture.height; ++y) {
        const std::uint8_t* row = picture.pixels.data() + y * row_bytes;
        if (sample_bytes != 1) {
            row_to_rgba8(picture, y, converted.data());
            row = converted.data();
        }
        // Converted rows have 4 bytes a pixel even when they came from two 16-bit channels, so the
        // 2-byte word fits only 8-bit grey with alpha.
        const std::uint8_t alpha = channels == 2 && sample_bytes == 1
                                       ? alpha_of_row<std::uint16_t>(row, picture.width)
                                       : alpha_of_row<std::uint32_t>(row, picture.width);
        if (alpha != 255)
            return false;
    }
    return true;
}

// x and y place the source's top left corner and may be negative; pixels that land outside the
// destination are skipped.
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
            // Besides saving work, this keeps out_alpha above zero, which the division below
            // needs.
            if (s[3] == 0)
                continue;
            if (s[3] == 255) {
                std::memcpy(d, s, 4);
                continue;
            }
            const float sa = s[3] / 255.0f;
            const float da = d[3] / 255.0f;
            // Colours are not premultiplied, so each is weighted by its alpha and the sum divided
            // by the joint alpha. Value 200 at alpha 128 over an opaque 100 gives about 100.4 +
            // 49.8, stored as 150 with alpha 255.
            const float out_alpha = sa + da * (1.0f - sa);
            for (int c = 0; c < 3; ++c) {
                d[c] = to_byte((s[c] * sa + d[c] * da * (1.0f - sa)) / out_alpha);
            }
            d[3] = to_byte(out_alpha * 255.0f);
        }
    }
}

}  // namespace zemlitra
