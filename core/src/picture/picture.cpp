/*
 * Turns encoded picture bytes into a Bitmap by matching their leading signature and calling the
 * decoder for that format, and turns bitmaps back into PNG. A logo takes the whole path: file size
 * check, decoding, shrinking, padding to a square, PNG encoding. On that path a refused picture is
 * reported as bad_logo, while encode_png treats failure as fatal. The limit check and the
 * zero-filled bitmap maker also serve the PNG, JPEG and WebP decoders, which check first and
 * allocate afterwards.
 */
#include "zemlitra/picture.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "picture/codecs.hpp"
#include "zemlitra/fatal.hpp"
#include "zemlitra/resample.hpp"

namespace zemlitra {

namespace {

constexpr std::uint32_t kMaxLogoSide = 512;

enum class PictureFormat : std::uint8_t { Png, Jpeg, Gif, Webp, Bmp };

bool has_prefix(ByteSpan bytes, std::size_t offset, std::string_view signature) {
    // Tested first because std::equal would read past the end of a short input; too few bytes
    // simply means no match.
    if (bytes.size() < offset + signature.size())
        return false;
    // The signature is cast because char may be signed: 0x89 would then be negative and never
    // equal the byte 137.
    return std::equal(signature.begin(), signature.end(), bytes.begin() + offset,
                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

std::optional<PictureFormat> sniff_format(ByteSpan bytes) {
    if (has_prefix(bytes, 0, "\x89PNG\r\n\x1A\n"))
        return PictureFormat::Png;
    if (has_prefix(bytes, 0, "\xFF\xD8\xFF"))
        return PictureFormat::Jpeg;
    if (has_prefix(bytes, 0, "GIF87a") || has_prefix(bytes, 0, "GIF89a"))
        return PictureFormat::Gif;
    // RIFF also contains other formats such as WAV, so the type after the four-byte size has to
    // match as well.
    if (has_prefix(bytes, 0, "RIFF") && has_prefix(bytes, 8, "WEBP"))
        return PictureFormat::Webp;
    if (has_prefix(bytes, 0, "BM"))
        return PictureFormat::Bmp;
    return std::nullopt;
}

std::optional<Bitmap> decode_format(PictureFormat format, ByteSpan bytes) {
    switch (format) {
        case PictureFormat::Png:
            return decode_png(bytes);
        case PictureFormat::Jpeg:
            return decode_jpeg(bytes);
        case PictureFormat::Gif:
            return decode_gif(bytes);
        case PictureFormat::Webp:
            return decode_webp(bytes);
        case PictureFormat::Bmp:
            break;
    }
    return decode_bmp(bytes);
}

// Each side clamped on its own, so the aspect ratio may change.
Bitmap shrink_to_logo_side(Bitmap picture) {
    // Small pictures are never enlarged. A 1000 x 300 picture becomes 512 x 300.
    if (std::max(picture.width, picture.height) <= kMaxLogoSide)
        return picture;
    return resize(picture, std::min(picture.width, kMaxLogoSide),
                  std::min(picture.height, kMaxLogoSide), ResizeFilter::Lanczos3);
}

// Centred on a transparent square canvas.
Bitmap pad_to_square(Bitmap picture) {
    if (picture.width == picture.height)
        return picture;
    // For 300 x 101 the side is 300 and the top offset (300 - 101) / 2 = 99, which leaves 99 rows
    // above and 100 below.
    const std::uint32_t side = std::max(picture.width, picture.height);
    Bitmap canvas = make_rgba(side, side);
    composite_over(canvas, to_rgba8(picture), (side - picture.width) / 2,
                   (side - picture.height) / 2);
    return canvas;
}

}  // namespace

bool within_picture_limits(std::uint64_t width, std::uint64_t height, std::size_t pixel_bytes,
                           std::uint64_t extra_bytes) {
    // The sides are bounded before they are multiplied, since the product of arbitrary 64-bit
    // values could wrap and pass the check below.
    if (width == 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide)
        return false;
    const std::uint64_t picture_bytes = width * height * pixel_bytes;
    // Compared by subtraction because adding extra_bytes could wrap; the first condition keeps the
    // difference from going below zero.
    return picture_bytes <= kMaxPictureMemoryBytes &&
           extra_bytes <= kMaxPictureMemoryBytes - picture_bytes;
}

Bitmap blank_bitmap(std::uint32_t width, std::uint32_t height, PixelFormat format) {
    Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.format = format;
    // Widened to size_t before multiplying, as a 32-bit product would wrap at 65536 x 65536.
    bitmap.pixels.assign(std::size_t{width} * height * bytes_per_pixel(format), 0);
    return bitmap;
}

Expected<Bitmap, CoreError> decode_image_bytes(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > kMaxPictureFileBytes)
        return unexpected(CoreError::bad_logo());
    const std::optional<PictureFormat> format = sniff_format(bytes);
    if (!format)
        return unexpected(CoreError::bad_logo());
    std::optional<Bitmap> picture = decode_format(*format, bytes);
    if (!picture)
        return unexpected(CoreError::bad_logo());
    return std::move(*picture);
}

Expected<Bytes, CoreError> prepare_logo_png(std::span<const std::uint8_t> bytes) {
    Expected<Bitmap, CoreError> picture = decode_image_bytes(bytes);
    if (!picture)
        return unexpected(picture.error());
    // Shrinking comes first so that the canvas is at most 512 x 512; padding first would allocate
    // a square of the full longer side.
    std::optional<Bytes> png = write_png(pad_to_square(shrink_to_logo_side(std::move(*picture))));
    if (!png)
        return unexpected(CoreError::bad_logo());
    return std::move(*png);
}

Bytes encode_png(const Bitmap& bitmap) {
    std::optional<Bytes> png = write_png(bitmap);
    if (!png)
        raise_fatal("in-memory PNG");
    return std::move(*png);
}

}  // namespace zemlitra
