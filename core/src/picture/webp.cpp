/*
 * Decodes a WebP picture into 8-bit RGB or RGBA. decode_webp reads the features once and picks the
 * path: a still is decoded straight into the bitmap's pixels, while an animation goes through
 * libwebp's animation decoder and gives only its first frame. Both paths check the limits with the
 * size from those features before allocating. Decoding failures give nullopt, but a bad_alloc from
 * blank_bitmap passes on to the caller.
 */
#include <webp/decode.h>
#include <webp/demux.h>

#include <cstring>
#include <memory>

#include "picture/codecs.hpp"

namespace zemlitra {

namespace {

struct AnimDecoderDelete {
    void operator()(WebPAnimDecoder* decoder) const { WebPAnimDecoderDelete(decoder); }
};
using AnimDecoder = std::unique_ptr<WebPAnimDecoder, AnimDecoderDelete>;

std::optional<Bitmap> decode_still(ByteSpan bytes, const WebPBitstreamFeatures& features) {
    const PixelFormat format = features.has_alpha ? PixelFormat::Rgba8 : PixelFormat::Rgb8;
    if (!within_picture_limits(std::uint64_t(features.width), std::uint64_t(features.height),
                               bytes_per_pixel(format)))
        return std::nullopt;
    Bitmap bitmap = blank_bitmap(static_cast<std::uint32_t>(features.width),
                                 static_cast<std::uint32_t>(features.height), format);
    // Rows are packed without padding: 100 RGB pixels give a stride of 300.
    const int stride = static_cast<int>(std::size_t{bitmap.width} * bytes_per_pixel(format));
    const std::uint8_t* decoded =
        features.has_alpha ? WebPDecodeRGBAInto(bytes.data(), bytes.size(), bitmap.pixels.data(),
                                                bitmap.pixels.size(), stride)
                           : WebPDecodeRGBInto(bytes.data(), bytes.size(), bitmap.pixels.data(),
                                               bitmap.pixels.size(), stride);
    // The pixels are already in the bitmap; the returned pointer only tells whether decoding
    // succeeded.
    if (!decoded)
        return std::nullopt;
    return bitmap;
}

// The first frame on the whole canvas. The decoder keeps two canvases of
// its own while it works.
std::optional<Bitmap> decode_first_frame(ByteSpan bytes, const WebPBitstreamFeatures& features) {
    const std::uint64_t canvas_bytes =
        std::uint64_t(features.width) * std::uint64_t(features.height) * 4;
    // Counts three canvases, the result and the decoder's two: 1000 x 1000 needs 4,000,000 +
    // 8,000,000 bytes.
    if (!within_picture_limits(std::uint64_t(features.width), std::uint64_t(features.height), 4,
                               2 * canvas_bytes))
        return std::nullopt;
    WebPAnimDecoderOptions options;
    if (!WebPAnimDecoderOptionsInit(&options))
        return std::nullopt;
    options.color_mode = MODE_RGBA;
    options.use_threads = 0;
    // Only points at the caller's bytes, which must stay in place while the decoder lives.
    const WebPData data{bytes.data(), bytes.size()};
    const AnimDecoder decoder(WebPAnimDecoderNew(&data, &options));
    WebPAnimInfo info;
    // The limits were checked with the size in features, so a decoder that reports another canvas
    // size is refused before its frame is copied.
    if (!decoder || !WebPAnimDecoderGetInfo(decoder.get(), &info) ||
        info.canvas_width != std::uint32_t(features.width) ||
        info.canvas_height != std::uint32_t(features.height))
        return std::nullopt;
    std::uint8_t* frame = nullptr;
    int timestamp = 0;
    if (!WebPAnimDecoderGetNext(decoder.get(), &frame, &timestamp))
        return std::nullopt;
    Bitmap bitmap = blank_bitmap(info.canvas_width, info.canvas_height, PixelFormat::Rgba8);
    // The frame belongs to the decoder and goes with it on return, hence the copy.
    std::memcpy(bitmap.pixels.data(), frame, bitmap.pixels.size());
    return bitmap;
}

}  // namespace

std::optional<Bitmap> decode_webp(ByteSpan bytes) {
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(bytes.data(), bytes.size(), &features) != VP8_STATUS_OK)
        return std::nullopt;
    // The simple decoding calls used for stills do not handle animations.
    if (features.has_animation)
        return decode_first_frame(bytes, features);
    return decode_still(bytes, features);
}

}  // namespace zemlitra
