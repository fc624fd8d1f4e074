/*
 * Encodes a Bitmap as a PNG file in memory. write_png checks the sides and the exact pixel buffer
 * size, which the helpers rely on because they index the pixels unchecked. png_file then filters
 * the rows, has them compressed as one stream and wraps that in IHDR, IDAT and IEND chunks. A
 * failed check or a failed allocation gives nullopt.
 */
#include <libdeflate.h>

#include <bit>
#include <cstring>
#include <new>
#include <string_view>

#include "deflate/byte_order.hpp"
#include "deflate/row_deflate.hpp"
#include "picture/codecs.hpp"

namespace zemlitra {

namespace {

constexpr std::uint32_t kMaxPngSide = 0x7FFFFFFF;
constexpr std::size_t kIdatBytes = std::size_t{1} << 20;

enum PngFilter : std::uint8_t { kFilterNone = 0, kFilterUp = 2 };

void append_chunk(Bytes& out, std::string_view type, std::span<const std::uint8_t> data) {
    append_be32(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so its start is remembered
    // after the length is written.
    const std::size_t type_at = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    append_be32(out, libdeflate_crc32(0, out.data() + type_at, out.size() - type_at));
}

std::uint8_t colour_type(PixelFormat format) {
    // Indexed by channel count less one: two channels give entry 1, colour type 4.
    static constexpr std::uint8_t kByChannels[] = {0, 4, 2, 6};  // grey, grey+alpha, RGB, RGBA
    return kByChannels[channel_count(format) - 1];
}

Bytes header(const Bitmap& bitmap) {
    Bytes data;
    append_be32(data, bitmap.width);
    append_be32(data, bitmap.height);
    data.push_back(static_cast<std::uint8_t>(bytes_per_sample(bitmap.format) * 8));
    data.push_back(colour_type(bitmap.format));
    data.insert(data.end(), {0, 0, 0});  // deflate, adaptive filtering, no interlace
    return data;
}

// The row as the file stores it: 16-bit samples big-endian.
const std::uint8_t* file_row(const Bitmap& bitmap, std::uint32_t y, std::size_t row_bytes,
                             Bytes& scratch) {
    const std::uint8_t* row = bitmap.pixels.data() + std::size_t{y} * row_bytes;
    if (bytes_per_sample(bitmap.format) == 1 || std::endian::native == std::endian::big)
        return row;
    // Swapped into scratch so that the bitmap stays untouched. The returned pointer is good only
    // until that scratch buffer is used again.
    for (std::size_t i = 0; i < row_bytes; i += 2) {
        scratch[i] = row[i + 1];
        scratch[i + 1] = row[i];
    }
    return scratch.data();
}

// A row equal to the row above is sent with the Up filter, as zeros; every
// other row unfiltered, so that the compressor finds its runs, repeated
// pixels and the parts equal to the row above as they are.
Bytes filtered_rows(const Bitmap& bitmap, std::size_t row_bytes) {
    // Each row takes one byte more than its pixels, for the filter type in front.
    Bytes filtered((row_bytes + 1) * bitmap.height);
    // Two buffers alternate so that above still holds the previous swapped row while the next is
    // written. With one buffer a 16-bit row would be compared with itself and always match.
    Bytes scratch[2] = {Bytes(row_bytes), Bytes(row_bytes)};
    const std::uint8_t* above = nullptr;
    for (std::uint32_t y = 0; y < bitmap.height; ++y) {
        const std::uint8_t* row = file_row(bitmap, y, row_bytes, scratch[y % 2]);
        std::uint8_t* out = filtered.data() + y * (row_bytes + 1);
        // Unfiltered rows are compared, so rows A, A, A, B become 0 and A, 2 and zeros, 2 and
        // zeros, 0 and B. The first row has nothing above it and is stored as it is.
        if (above != nullptr && std::memcmp(row, above, row_bytes) == 0) {
            out[0] = kFilterUp;  // the rest stays zero
        } else {
            out[0] = kFilterNone;
            std::memcpy(out + 1, row, row_bytes);
        }
        above = row;
    }
    return filtered;
}

Bytes png_file(const Bitmap& bitmap, std::size_t row_bytes) {
    const Bytes filtered = filtered_rows(bitmap, row_bytes);
    const Bytes stream = deflate_rows(filtered, {row_bytes + 1, bytes_per_pixel(bitmap.format)});
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // With one IDAT chunk the framing is 8 + 25 + 12 + 12 = 57 bytes, so 64 is enough; further
    // chunks may make the vector grow.
    out.reserve(stream.size() + 64);
    append_chunk(out, "IHDR", header(bitmap));
    // A stream of 2.5 MiB becomes chunks of 1, 1 and 0.5 MiB, which readers join again.
    for (std::size_t at = 0; at < stream.size(); at += kIdatBytes)
        append_chunk(out, "IDAT",
                     std::span(stream).subspan(at, std::min(kIdatBytes, stream.size() - at)));
    append_chunk(out, "IEND", {});
    return out;
}

}  // namespace

std::optional<Bytes> write_png(const Bitmap& bitmap) {
    const std::size_t row_bytes = std::size_t{bitmap.width} * bytes_per_pixel(bitmap.format);
    if (bitmap.width == 0 || bitmap.height == 0 || bitmap.width > kMaxPngSide ||
        bitmap.height > kMaxPngSide || bitmap.pixels.size() != row_bytes * bitmap.height)
        return std::nullopt;
    try {
        return png_file(bitmap, row_bytes);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace zemlitra
