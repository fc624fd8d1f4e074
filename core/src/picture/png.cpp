#include <png.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

#include "picture/codecs.hpp"

namespace zemlitra {

namespace {

// Ancillary chunks (text, ICC profiles) larger than this are refused.
constexpr png_alloc_size_t kMaxChunkBytes = 8 * 1024 * 1024;
// The file is given to libpng in slices of this size, until the last row.
constexpr std::size_t kSliceBytes = 64 * 1024;

[[noreturn]] void jump_on_error(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void ignore_warning(png_structp, png_const_charp) {}

std::uint32_t read_be32(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// libpng allocates a chunk's declared length before reading it, so a chunk
// that claims more bytes than the file holds is refused here first.
bool chunks_fit_in_file(ByteSpan bytes) {
    constexpr std::size_t kSignatureBytes = 8;
    constexpr std::size_t kChunkOverhead = 12;  // length, type and CRC
    std::size_t offset = kSignatureBytes;
    while (bytes.size() - offset >= kChunkOverhead) {
        const std::uint32_t length = read_be32(bytes.data() + offset);
        if (length > bytes.size() - offset - kChunkOverhead)
            return false;
        if (std::memcmp(bytes.data() + offset + 4, "IEND", 4) == 0)
            break;
        offset += kChunkOverhead + length;
    }
    return true;
}

// libpng's state for reading one picture, released when it goes.
class PngReadStruct {
  public:
    PngReadStruct()
        : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jump_on_error,
                                      ignore_warning)),
          info_(png_ ? png_create_info_struct(png_) : nullptr) {}
    ~PngReadStruct() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngReadStruct(const PngReadStruct&) = delete;
    PngReadStruct& operator=(const PngReadStruct&) = delete;

    png_structp png() const { return png_; }
    png_infop info() const { return info_; }
    bool valid() const { return png_ && info_; }

  private:
    png_structp png_;
    png_infop info_;
};

// Palette and low-depth grey become 8-bit, transparency an alpha channel;
// 16-bit samples arrive in host byte order. The depth is otherwise kept.
void set_read_transformations(png_structp png, png_infop info) {
    const int colour_type = png_get_color_type(png, info);
    if (colour_type == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (colour_type == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    if (png_get_bit_depth(png, info) == 16 && std::endian::native == std::endian::little)
        png_set_swap(png);
    png_set_interlace_handling(png);
}

std::optional<PixelFormat> pixel_format(png_byte channels, png_byte bit_depth) {
    static constexpr PixelFormat k8[] = {PixelFormat::Gray8, PixelFormat::GrayAlpha8,
                                         PixelFormat::Rgb8, PixelFormat::Rgba8};
    static constexpr PixelFormat k16[] = {PixelFormat::Gray16, PixelFormat::GrayAlpha16,
                                          PixelFormat::Rgb16, PixelFormat::Rgba16};
    if (channels < 1 || channels > 4 || (bit_depth != 8 && bit_depth != 16))
        return std::nullopt;
    return bit_depth == 8 ? k8[channels - 1] : k16[channels - 1];
}

// The picture as its rows arrive. Reading stops once the last row of the
// last pass is in: data after it is neither inflated nor checked.
struct RowsInProgress {
    Bitmap bitmap;
    std::size_t row_bytes = 0;
    int last_pass = 0;
    bool complete = false;
};

RowsInProgress& progress_of(png_structp png) {
    return *static_cast<RowsInProgress*>(png_get_progressive_ptr(png));
}

// No exception may pass through libpng.
bool allocate_pixels(Bitmap& bitmap, std::uint32_t width, std::uint32_t height,
                     PixelFormat format) {
    try {
        bitmap = blank_bitmap(width, height, format);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// Called once the header is read: the picture is checked against the
// limits before its pixels are allocated.
void start_rows(png_structp png, png_infop info) {
    set_read_transformations(png, info);
    png_read_update_info(png, info);
    const std::uint32_t width = png_get_image_width(png, info);
    const std::uint32_t height = png_get_image_height(png, info);
    const std::optional<PixelFormat> format =
        pixel_format(png_get_channels(png, info), png_get_bit_depth(png, info));
    if (!format || !within_picture_limits(width, height, bytes_per_pixel(*format)))
        png_error(png, "over the limits");
    RowsInProgress& progress = progress_of(png);
    progress.row_bytes = std::size_t{width} * bytes_per_pixel(*format);
    if (png_get_rowbytes(png, info) != progress.row_bytes)
        png_error(png, "unexpected row size");
    progress.last_pass = png_get_interlace_type(png, info) == PNG_INTERLACE_ADAM7 ? 6 : 0;
    if (!allocate_pixels(progress.bitmap, width, height, *format))
        png_error(png, "out of memory");
}

// Each pass of an interlaced picture brings every row, those it leaves
// unchanged without data.
void take_row(png_structp png, png_bytep row, png_uint_32 row_number, int pass) {
    RowsInProgress& progress = progress_of(png);
    if (row_number >= progress.bitmap.height)
        return;
    png_progressive_combine_row(
        png, progress.bitmap.pixels.data() + std::size_t{row_number} * progress.row_bytes, row);
    if (pass == progress.last_pass && row_number + 1 == progress.bitmap.height)
        progress.complete = true;
}

// Whether every row came; damage after the last row does not matter.
bool read_rows(png_structp png, png_infop info, ByteSpan bytes, RowsInProgress& progress) {
    if (setjmp(png_jmpbuf(png)))
        return progress.complete;
    png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
    png_set_chunk_malloc_max(png, kMaxChunkBytes);
    // Only the chunks that make the pixels are read; text, colour profiles
    // and the rest (some of them compressed) are skipped unread.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    // The checksum follows the rows, which are all that is read.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_set_progressive_read_fn(png, &progress, start_rows, take_row, nullptr);
    // After the last row libpng inflates no more, and the rest of a slice
    // is only skipped through.
    for (std::size_t at = 0; at < bytes.size() && !progress.complete; at += kSliceBytes) {
        png_process_data(png, info, const_cast<png_bytep>(bytes.data()) + at,
                         std::min(kSliceBytes, bytes.size() - at));
    }
    return progress.complete;
}

}  // namespace

std::optional<Bitmap> decode_png(ByteSpan bytes) {
    if (bytes.size() < 8 || !chunks_fit_in_file(bytes))
        return std::nullopt;
    PngReadStruct reader;
    if (!reader.valid())
        return std::nullopt;
    RowsInProgress progress;
    if (!read_rows(reader.png(), reader.info(), bytes, progress))
        return std::nullopt;
    return std::move(progress.bitmap);
}

}  // namespace zemlitra
