/*
 * Decodes a JPEG into Gray8 or Rgb8 with TurboJPEG. The header is read first for the size and
 * colour space, and the limit check then counts the pixels plus, for a progressive picture, the
 * decoder's coefficients. Only after that is the bitmap allocated and filled. The marker helpers
 * walk the segments to find out whether the picture is progressive.
 */
#include <turbojpeg.h>

#include <memory>

#include "picture_codecs.hpp"

namespace zemlitra {

namespace {

struct TjDestroy {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using TjHandle = std::unique_ptr<void, TjDestroy>;

bool is_start_of_frame(std::uint8_t marker) {
    // The three excluded markers lie within the range but start no frame: C4 holds Huffman tables,
    // C8 is reserved and CC holds arithmetic coding settings.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool is_progressive_frame(std::uint8_t marker) {
    return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
}

bool is_standalone(std::uint8_t marker) {
    // These markers have no length field; the two bytes after them must not be read as one.
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
}

// Whether the first frame header is progressive: its decoder then keeps
// the coefficients of the whole picture.
bool is_progressive(ByteSpan bytes) {
    std::size_t position = 2;
    // Four bytes are needed for a marker and its length. Every branch that stays in the loop moves
    // forward, so it ends, and data that runs out counts as not progressive.
    while (position + 4 <= bytes.size() && bytes[position] == 0xFF) {
        const std::uint8_t marker = bytes[position + 1];
        if (marker == 0xFF) {
            // A marker may be preceded by extra FF fill bytes, skipped one at a time.
            ++position;
        } else if (is_start_of_frame(marker)) {
            return is_progressive_frame(marker);
        } else if (is_standalone(marker)) {
            position += 2;
        } else {
            // The length counts its own two bytes but not the marker: 00 10 moves on by 2 + 16 =
            // 18.
            position += 2 + (std::size_t{bytes[position + 2]} << 8 | bytes[position + 3]);
        }
    }
    return false;
}

std::uint64_t coefficient_bytes(int width, int height, std::size_t components) {
    // Chroma is counted at full size even when subsampled: 1000 x 1000 in colour gives 6,000,000
    // bytes.
    return std::uint64_t(width) * std::uint64_t(height) * components * sizeof(short);
}

}  // namespace

std::optional<Bitmap> decode_jpeg(ByteSpan bytes) {
    const TjHandle decoder(tjInitDecompress());
    if (!decoder)
        return std::nullopt;
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colour_space = 0;
    auto* data = const_cast<unsigned char*>(bytes.data());
    const auto size = static_cast<unsigned long>(bytes.size());
    if (tjDecompressHeader3(decoder.get(), data, size, &width, &height, &subsampling,
                            &colour_space) != 0)
        return std::nullopt;
    // CMYK and YCCK pictures have no conversion to RGB in the decoder.
    if (colour_space == TJCS_CMYK || colour_space == TJCS_YCCK || width <= 0 || height <= 0)
        return std::nullopt;
    const bool grey = colour_space == TJCS_GRAY;
    const PixelFormat format = grey ? PixelFormat::Gray8 : PixelFormat::Rgb8;
    const std::size_t components = grey ? 1 : 3;
    const std::uint64_t extra =
        is_progressive(bytes) ? coefficient_bytes(width, height, components) : 0;
    if (!within_picture_limits(std::uint64_t(width), std::uint64_t(height), components, extra))
        return std::nullopt;
    Bitmap bitmap =
        blank_bitmap(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), format);
    // A pitch of 0 means tightly packed rows, as blank_bitmap lays them out. Stopping on warnings
    // makes damaged data fail instead of giving a partly decoded picture.
    if (tjDecompress2(decoder.get(), data, size, bitmap.pixels.data(), width, 0, height,
                      grey ? TJPF_GRAY : TJPF_RGB, TJFLAG_STOPONWARNING) != 0)
        return std::nullopt;
    return bitmap;
}

}  // namespace zemlitra
