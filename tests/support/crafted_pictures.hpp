#pragma once

// Picture files within the file size limit that ask a decoder for much work:
// data after the rows, very many scans or frames, the largest sides. Made at
// any size, so that tests use small ones and benchmarks the largest.

#include <gif_lib.h>
#include <png.h>
#include <webp/encode.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "support/png_bytes.hpp"
#include "zemlitra/model.hpp"

namespace zemlitra::testing {

// The grey level of pixel (x, y) in the crafted PNG and GIF pictures.
inline std::uint8_t crafted_grey(std::uint32_t x, std::uint32_t y) {
    return static_cast<std::uint8_t>(x * 7 + y * 13);
}

namespace crafted {

// zlib's output for `input`, flushed so that the next part starts on a
// byte with an empty window.
inline Bytes deflate_part(z_stream& z, const std::uint8_t* input, std::size_t size, int flush) {
    Bytes out(size / 64 + 1024);
    z.next_in = const_cast<std::uint8_t*>(input);
    z.avail_in = static_cast<uInt>(size);
    std::size_t used = 0;
    do {
        if (used == out.size())
            out.resize(out.size() * 2);
        z.next_out = out.data() + used;
        z.avail_out = static_cast<uInt>(out.size() - used);
        deflate(&z, flush);
        used = out.size() - z.avail_out;
    } while (z.avail_out == 0 || z.avail_in > 0);
    out.resize(used);
    return out;
}

inline void put_le16(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void put_le24(Bytes& out, std::uint32_t value) {
    put_le16(out, value);
    out.push_back(static_cast<std::uint8_t>(value >> 16));
}

inline void put_le32(Bytes& out, std::uint32_t value) {
    put_le16(out, value);
    put_le16(out, value >> 16);
}

inline void put_be16(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

// Bits of JPEG entropy-coded data, most significant first, 0xFF stuffed.
class JpegBits {
  public:
    explicit JpegBits(Bytes& out) : out_(out) {}
    void put(std::uint32_t bits, unsigned count) {
        for (unsigned i = count; i-- > 0;) {
            byte_ = static_cast<std::uint8_t>(byte_ << 1 | (bits >> i & 1));
            if (++filled_ == 8)
                flush_byte();
        }
    }
    // Pads the last byte with ones.
    void finish() {
        while (filled_ != 0)
            put(1, 1);
    }

  private:
    void flush_byte() {
        out_.push_back(byte_);
        if (byte_ == 0xFF)
            out_.push_back(0);
        byte_ = 0;
        filled_ = 0;
    }
    Bytes& out_;
    std::uint8_t byte_ = 0;
    unsigned filled_ = 0;
};

inline void put_jpeg_segment(Bytes& out, std::uint8_t marker, const Bytes& body) {
    out.push_back(0xFF);
    out.push_back(marker);
    put_be16(out, static_cast<std::uint32_t>(body.size() + 2));
    out.insert(out.end(), body.begin(), body.end());
}

// A scan of one component: coefficients `first` to `last`, successive
// approximation `high` to `low`.
inline void put_jpeg_scan(Bytes& out, std::uint8_t component, std::uint8_t first, std::uint8_t last,
                          std::uint8_t high, std::uint8_t low) {
    put_jpeg_segment(out, 0xDA,
                     {1, component, 0x00, first, last, static_cast<std::uint8_t>(high << 4 | low)});
}

// Every block of an AC scan left empty with end-of-band runs: code r (four
// bits) then r bits, for runs of 2^r to 2^(r+1) - 1 blocks.
inline void put_empty_bands(Bytes& out, std::uint64_t blocks) {
    JpegBits bits(out);
    while (blocks > 0) {
        const unsigned r = std::min(14u, static_cast<unsigned>(std::bit_width(blocks)) - 1);
        const std::uint64_t run = std::min<std::uint64_t>(blocks, (std::uint64_t{2} << r) - 1);
        bits.put(r, 4);
        bits.put(static_cast<std::uint32_t>(run - (std::uint64_t{1} << r)), r);
        blocks -= run;
    }
    bits.finish();
}

inline Bytes webp_frame_chunk(const char (&type)[5], const Bytes& body) {
    Bytes chunk(type, type + 4);
    put_le32(chunk, static_cast<std::uint32_t>(body.size()));
    chunk.insert(chunk.end(), body.begin(), body.end());
    if (body.size() % 2 != 0)
        chunk.push_back(0);
    return chunk;
}

// The VP8L chunk (with its header) of a lossless WebP of the picture.
inline Bytes lossless_webp_chunk(const std::uint8_t* rgba, std::uint32_t width,
                                 std::uint32_t height) {
    std::uint8_t* encoded = nullptr;
    const std::size_t size =
        WebPEncodeLosslessRGBA(rgba, static_cast<int>(width), static_cast<int>(height),
                               static_cast<int>(width * 4), &encoded);
    if (size < 20)
        throw std::runtime_error("WebP encoding failed");
    Bytes chunk(encoded + 12, encoded + size);  // past "RIFF", its size and "WEBP"
    WebPFree(encoded);
    return chunk;
}

struct GifOutput {
    Bytes bytes;
};

inline int write_gif(GifFileType* gif, const GifByteType* data, int length) {
    auto& out = static_cast<GifOutput*>(gif->UserData)->bytes;
    out.insert(out.end(), data, data + length);
    return length;
}

inline void write_png_bytes(png_structp png, png_bytep data, png_size_t length) {
    auto& out = *static_cast<Bytes*>(png_get_io_ptr(png));
    out.insert(out.end(), data, data + length);
}

inline void flush_png(png_structp) {}

// The rows of a grey `side` x `side` picture in crafted_grey, each after
// its filter byte (none).
inline Bytes grey_rows(std::uint32_t side) {
    Bytes rows;
    for (std::uint32_t y = 0; y < side; ++y) {
        rows.push_back(0);
        for (std::uint32_t x = 0; x < side; ++x)
            rows.push_back(crafted_grey(x, y));
    }
    return rows;
}

inline Bytes zlib_of(const Bytes& bytes) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    Bytes out(size);
    compress2(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), 9);
    out.resize(size);
    return out;
}

// The stream in IDAT chunks of at most 1 MiB, then IEND.
inline void append_image_data(Bytes& png, const Bytes& stream) {
    constexpr std::size_t kChunkBytes = std::size_t{1} << 20;
    for (std::size_t at = 0; at < stream.size(); at += kChunkBytes) {
        const auto from = stream.begin() + static_cast<long>(at);
        const auto size = static_cast<long>(std::min(kChunkBytes, stream.size() - at));
        append_png_chunk(png, "IDAT", Bytes(from, from + size));
    }
    append_png_chunk(png, "IEND", {});
}

}  // namespace crafted

// A grey PNG of `side` x `side` whose zlib stream goes on after the rows
// with zeros until it holds about `excess_stream_bytes` more (some 1000
// zeros a byte). Its checksums are right.
inline Bytes png_with_zeros_after_rows(std::uint32_t side, std::size_t excess_stream_bytes) {
    const Bytes rows = crafted::grey_rows(side);
    z_stream z{};
    deflateInit(&z, Z_BEST_COMPRESSION);
    Bytes stream = crafted::deflate_part(z, rows.data(), rows.size(), Z_FULL_FLUSH);
    const Bytes zeros(std::size_t{1} << 20, 0);
    const Bytes part = crafted::deflate_part(z, zeros.data(), zeros.size(), Z_FULL_FLUSH);
    std::uint64_t zero_count = 0;
    for (std::size_t n = 0; n < std::max<std::size_t>(1, excess_stream_bytes / part.size()); ++n) {
        stream.insert(stream.end(), part.begin(), part.end());
        zero_count += zeros.size();
    }
    Bytes end = crafted::deflate_part(z, nullptr, 0, Z_FINISH);
    deflateEnd(&z);
    // Adler-32 of the rows and every zero: the sum of bytes stays, the sum
    // of sums grows by it once a zero.
    const auto adler = static_cast<std::uint32_t>(
        ::adler32(::adler32(0, nullptr, 0), rows.data(), static_cast<uInt>(rows.size())));
    const std::uint64_t a = adler & 0xFFFF;
    const std::uint64_t b = ((adler >> 16) + zero_count % 65521 * a) % 65521;
    end.resize(end.size() - 4);
    append_be32(end, static_cast<std::uint32_t>(b << 16 | a));
    stream.insert(stream.end(), end.begin(), end.end());

    Bytes png = png_head(side, side, 8, 0);
    crafted::append_image_data(png, stream);
    return png;
}

// A grey PNG of `side` x `side` with, before its rows, `count` compressed
// text chunks of `zeros` zeros each.
inline Bytes png_with_compressed_text(std::uint32_t side, std::size_t count, std::size_t zeros) {
    Bytes text = {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 0};
    const Bytes stream = crafted::zlib_of(Bytes(zeros, 0));
    text.insert(text.end(), stream.begin(), stream.end());
    Bytes png = png_head(side, side, 8, 0);
    for (std::size_t n = 0; n < count; ++n)
        append_png_chunk(png, "zTXt", text);
    crafted::append_image_data(png, crafted::zlib_of(crafted::grey_rows(side)));
    return png;
}

// The start of a JPEG: quantisation of one, a frame header of `components`
// at full resolution, one code of one bit for a DC difference of 0 and
// fifteen codes of four bits for the end-of-band runs (0000 ends a block).
inline Bytes jpeg_head(std::uint8_t frame_marker, std::uint32_t width, std::uint32_t height,
                       std::uint8_t components) {
    Bytes jpeg = {0xFF, 0xD8};
    Bytes quantisation(65, 1);
    quantisation[0] = 0;
    crafted::put_jpeg_segment(jpeg, 0xDB, quantisation);
    Bytes frame = {8};
    crafted::put_be16(frame, height);
    crafted::put_be16(frame, width);
    frame.push_back(components);
    for (std::uint8_t id = 1; id <= components; ++id)
        frame.insert(frame.end(), {id, 0x11, 0});
    crafted::put_jpeg_segment(jpeg, frame_marker, frame);
    Bytes tables = {0x00, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    tables.insert(tables.end(), {0x10, 0, 0, 0, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    for (std::uint8_t r = 0; r < 15; ++r)
        tables.push_back(static_cast<std::uint8_t>(r << 4));
    crafted::put_jpeg_segment(jpeg, 0xC4, tables);
    return jpeg;
}

inline std::uint64_t jpeg_blocks(std::uint32_t width, std::uint32_t height) {
    return std::uint64_t{(width + 7) / 8} * ((height + 7) / 8);
}

// A progressive grey JPEG, every pixel 128, of at most `scans` scans: the DC
// scan, then bands of `band` coefficients refined bit by bit (14 scans a
// band; 883 scans at most, for bands of one). Each AC scan takes a few bytes
// whatever the size of the picture.
inline Bytes jpeg_with_many_scans(std::uint32_t width, std::uint32_t height, std::size_t scans,
                                  std::uint8_t band = 1) {
    Bytes jpeg = jpeg_head(0xC2, width, height, 1);
    const std::uint64_t blocks = jpeg_blocks(width, height);
    crafted::put_jpeg_scan(jpeg, 1, 0, 0, 0, 0);
    jpeg.insert(jpeg.end(), (blocks + 7) / 8, 0);
    std::size_t done = 1;
    for (unsigned first = 1; first < 64 && done < scans; first += band) {
        const auto last = static_cast<std::uint8_t>(std::min(63u, first + band - 1));
        for (int bit = 13; bit >= 0 && done < scans; --bit, ++done) {
            const auto high = static_cast<std::uint8_t>(bit == 13 ? 0 : bit + 1);
            crafted::put_jpeg_scan(jpeg, 1, static_cast<std::uint8_t>(first), last, high,
                                   static_cast<std::uint8_t>(bit));
            crafted::put_empty_bands(jpeg, blocks);
        }
    }
    jpeg.insert(jpeg.end(), {0xFF, 0xD9});
    return jpeg;
}

// A baseline colour JPEG, every pixel (128, 128, 128), that sends each
// component in a scan of its own: its decoder keeps every coefficient.
inline Bytes jpeg_with_a_scan_per_component(std::uint32_t width, std::uint32_t height) {
    Bytes jpeg = jpeg_head(0xC0, width, height, 3);
    const std::uint64_t blocks = jpeg_blocks(width, height);
    for (std::uint8_t id = 1; id <= 3; ++id) {
        crafted::put_jpeg_scan(jpeg, id, 0, 63, 0, 0);
        jpeg.insert(jpeg.end(), (blocks * 5 + 7) / 8, 0);  // a DC code and an end of block
    }
    jpeg.insert(jpeg.end(), {0xFF, 0xD9});
    return jpeg;
}

// A PNG written by libpng with one filter for every row, Adam7 interlaced
// or not, at the fastest compression; samples of `bit_depth` bits from
// crafted_grey, with a palette of greys for colour type 3.
inline Bytes png_filtered(std::uint32_t width, std::uint32_t height, int bit_depth, int colour_type,
                          int filter, bool interlaced) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, crafted::write_png_bytes, crafted::flush_png);
    png_set_IHDR(png, info, width, height, bit_depth, colour_type,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette(std::size_t{1} << std::min(bit_depth, 8));
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const auto level = static_cast<png_byte>(i * 255 / (palette.size() - 1));
        palette[i] = png_color{level, level, level};
    }
    if (colour_type == PNG_COLOR_TYPE_PALETTE)
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filter);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    const std::size_t row_bytes = png_get_rowbytes(png, info);
    std::vector<png_byte> pixels(row_bytes * height);
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::size_t i = 0; i < row_bytes; ++i)
            pixels[y * row_bytes + i] = crafted_grey(static_cast<std::uint32_t>(i), y);
    }
    std::vector<png_bytep> rows(height);
    for (std::uint32_t y = 0; y < height; ++y)
        rows[y] = pixels.data() + y * row_bytes;
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

// A GIF of `side` x `side` whose first frame covers it in crafted_grey,
// followed by `more_frames` frames of one pixel.
inline Bytes gif_with_many_frames(std::uint32_t side, std::size_t more_frames) {
    crafted::GifOutput out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, crafted::write_gif, &error);
    ColorMapObject* greys = GifMakeMapObject(256, nullptr);
    for (int i = 0; i < 256; ++i) {
        const auto level = static_cast<GifByteType>(i);
        greys->Colors[i] = GifColorType{level, level, level};
    }
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, static_cast<int>(side), static_cast<int>(side), 8, 0, greys);
    const auto width = static_cast<int>(side);
    EGifPutImageDesc(gif, 0, 0, width, width, false, nullptr);
    std::vector<GifPixelType> row(side);
    for (std::uint32_t y = 0; y < side; ++y) {
        for (std::uint32_t x = 0; x < side; ++x)
            row[x] = crafted_grey(x, y);
        EGifPutLine(gif, row.data(), width);
    }
    GifPixelType pixel = 0;
    for (std::size_t n = 0; n < more_frames; ++n) {
        EGifPutImageDesc(gif, 0, 0, 1, 1, false, nullptr);
        EGifPutLine(gif, &pixel, 1);
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(greys);
    return std::move(out.bytes);
}

// An animated WebP of `width` x `height` whose first frame covers it in
// opaque red, followed by `more_frames` frames of one pixel.
inline Bytes webp_with_many_frames(std::uint32_t width, std::uint32_t height,
                                   std::size_t more_frames) {
    std::vector<std::uint8_t> red(std::size_t{width} * height * 4, 0);
    for (std::size_t i = 0; i < red.size(); i += 4) {
        red[i] = 255;
        red[i + 3] = 255;
    }
    const auto frame = [](const Bytes& image, std::uint32_t frame_width,
                          std::uint32_t frame_height) {
        Bytes body;
        crafted::put_le24(body, 0);
        crafted::put_le24(body, 0);
        crafted::put_le24(body, frame_width - 1);
        crafted::put_le24(body, frame_height - 1);
        crafted::put_le24(body, 100);
        body.push_back(0x02);  // no blending
        body.insert(body.end(), image.begin(), image.end());
        return crafted::webp_frame_chunk("ANMF", body);
    };
    Bytes header = {0x12, 0, 0, 0};  // alpha, animation
    crafted::put_le24(header, width - 1);
    crafted::put_le24(header, height - 1);
    Bytes body = {'W', 'E', 'B', 'P'};
    for (const Bytes& chunk :
         {crafted::webp_frame_chunk("VP8X", header),
          crafted::webp_frame_chunk("ANIM", {0, 0, 0, 0, 0, 0}),
          frame(crafted::lossless_webp_chunk(red.data(), width, height), width, height)})
        body.insert(body.end(), chunk.begin(), chunk.end());
    const Bytes pixel = frame(crafted::lossless_webp_chunk(red.data(), 1, 1), 1, 1);
    for (std::size_t n = 0; n < more_frames; ++n)
        body.insert(body.end(), pixel.begin(), pixel.end());
    Bytes webp = {'R', 'I', 'F', 'F'};
    crafted::put_le32(webp, static_cast<std::uint32_t>(body.size()));
    webp.insert(webp.end(), body.begin(), body.end());
    return webp;
}

// A lossy WebP with an alpha channel, of a smooth picture with grain and a
// smooth alpha, at the fastest settings.
inline Bytes webp_lossy_with_alpha(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> rgba(std::size_t{width} * height * 4);
    std::uint32_t grain = 1;
    for (std::size_t i = 0; i < rgba.size(); ++i) {
        grain = grain * 1103515245u + 12345u;
        const std::size_t x = i / 4 % width;
        const std::size_t y = i / 4 / width;
        rgba[i] = static_cast<std::uint8_t>(x / 40 + y / 20 + i % 4 * 40 +
                                            (i % 4 == 3 ? 0 : grain >> 29));
    }
    WebPConfig config;
    WebPConfigInit(&config);
    config.method = 0;
    WebPPicture picture;
    WebPPictureInit(&picture);
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    WebPPictureImportRGBA(&picture, rgba.data(), static_cast<int>(width * 4));
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    const bool encoded = WebPEncode(&config, &picture) != 0;
    WebPPictureFree(&picture);
    Bytes webp(writer.mem, writer.mem + writer.size);
    WebPMemoryWriterClear(&writer);
    if (!encoded)
        throw std::runtime_error("WebP encoding failed");
    return webp;
}

// A BMP of one bit a pixel, black and white stripes a pixel wide.
inline Bytes bmp_of_one_bit(std::uint32_t width, std::uint32_t height) {
    const std::uint32_t row_bytes = (width + 31) / 32 * 4;
    const std::uint32_t offset = 14 + 40 + 8;
    Bytes bmp = {'B', 'M'};
    crafted::put_le32(bmp, offset + row_bytes * height);
    crafted::put_le32(bmp, 0);
    crafted::put_le32(bmp, offset);
    crafted::put_le32(bmp, 40);
    crafted::put_le32(bmp, width);
    crafted::put_le32(bmp, height);
    crafted::put_le16(bmp, 1);
    crafted::put_le16(bmp, 1);
    for (std::uint32_t field : {0u, row_bytes * height, 2835u, 2835u, 2u, 0u})
        crafted::put_le32(bmp, field);
    bmp.insert(bmp.end(), {0, 0, 0, 0, 255, 255, 255, 0});
    bmp.resize(bmp.size() + std::size_t{row_bytes} * height, 0x55);
    return bmp;
}

}  // namespace zemlitra::testing
