/*
 * Decodes a BMP with stb_image, which is built into this unit as static functions with only its
 * BMP reader. decode_bmp() compares the announced rows with the file size, asks the library for
 * the header and checks the picture limits before it lets the library decode. The library's buffer
 * is then copied into a Bitmap and freed. A check that fails gives none.
 */
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_BMP
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_NO_FAILURE_STRINGS
#include <stb_image.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <climits>
#include <memory>

#include "picture/codecs.hpp"

namespace zemlitra {

namespace {

// stb_image allocates the pixels, so its own function has to release them.
struct StbFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

std::optional<PixelFormat> pixel_format(int channels) {
    switch (channels) {
        case 1:
            return PixelFormat::Gray8;
        case 2:
            return PixelFormat::GrayAlpha8;
        case 3:
            return PixelFormat::Rgb8;
        case 4:
            return PixelFormat::Rgba8;
        default:
            return std::nullopt;
    }
}

// Goes from the last byte to the first, so the bytes 36 04 00 00 give 0x436. The caller must keep
// offset + length inside `bytes`, and `value` has room for four bytes at most.
std::uint32_t little_endian(ByteSpan bytes, std::size_t offset, std::size_t length) {
    std::uint32_t value = 0;
    for (std::size_t i = length; i-- > 0;)
        value = value << 8 | bytes[offset + i];
    return value;
}

// Whether the file holds every pixel row that its header announces; the
// decoder would read missing rows as black.
bool holds_all_rows(ByteSpan bytes) {
    constexpr std::size_t kCoreHeaderSize = 12;
    // The furthest field read below, the bit depth at offset 28, ends at byte 30.
    if (bytes.size() < 30)
        return false;
    const std::uint64_t data_offset = little_endian(bytes, 10, 4);
    // The 12-byte header stores width and height in 16 bits each, so its fields lie at other
    // offsets than in the longer headers.
    const bool core_header = little_endian(bytes, 14, 4) == kCoreHeaderSize;
    const std::uint64_t width =
        core_header ? little_endian(bytes, 18, 2) : little_endian(bytes, 18, 4);
    // In the longer headers a negative height means rows stored from the top down. Widening to 64
    // bits lets even the lowest 32-bit value be negated.
    const auto height = core_header
                            ? std::int64_t{little_endian(bytes, 20, 2)}
                            : std::int64_t{static_cast<std::int32_t>(little_endian(bytes, 22, 4))};
    const std::uint64_t bits = little_endian(bytes, core_header ? 24 : 28, 2);
    // Rows are padded to a multiple of four bytes: 3 pixels of 24 bits are 72 bits, which round up
    // to 96 and give 12 bytes.
    const std::uint64_t row_bytes = (width * bits + 31) / 32 * 4;
    return data_offset + row_bytes * static_cast<std::uint64_t>(height < 0 ? -height : height) <=
           bytes.size();
}

}  // namespace

std::optional<Bitmap> decode_bmp(ByteSpan bytes) {
    // The library takes the length as an int, so the size is tested before the cast.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX) || !holds_all_rows(bytes))
        return std::nullopt;
    const auto length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels))
        return std::nullopt;
    const std::optional<PixelFormat> format = pixel_format(channels);
    // The decoder fills a buffer of its own that is then copied.
    const std::uint64_t pixel_bytes = std::uint64_t(std::max(width, 0)) *
                                      std::uint64_t(std::max(height, 0)) * std::uint64_t(channels);
    // Both buffers exist during the copy, so the library's is passed as extra: 100 x 50 pixels of
    // Rgb8 add 15000 bytes. The format is tested first because it is dereferenced in the same
    // condition.
    if (!format || !within_picture_limits(std::uint64_t(std::max(width, 0)),
                                          std::uint64_t(std::max(height, 0)),
                                          bytes_per_pixel(*format), pixel_bytes))
        return std::nullopt;
    const std::unique_ptr<stbi_uc, StbFree> decoded(
        stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 0));
    const std::optional<PixelFormat> decoded_format = pixel_format(channels);
    // The bitmap is sized by the format from the header, so a decoded picture with fewer channels
    // would make the copy read past the library's buffer.
    if (!decoded || decoded_format != format)
        return std::nullopt;
    Bitmap bitmap = blank_bitmap(static_cast<std::uint32_t>(width),
                                 static_cast<std::uint32_t>(height), *format);
    std::copy_n(decoded.get(), bitmap.pixels.size(), bitmap.pixels.begin());
    return bitmap;
}

}  // namespace zemlitra
