/*
 * Decodes a PNG held in memory with libpng, keeping 8 or 16 bits per sample. decode_png checks the
 * chunk lengths, reads the header, checks the limits, allocates the bitmap and then has libpng
 * write the rows straight into it. A libpng error ends in a longjmp to the setjmp of the helper
 * that is running, read_header or read_rows, which then returns false. Objects with destructors
 * therefore live in decode_png, outside the frames that a jump leaves.
 */
#include <png.h>

#include <bit>
#include <cstring>
#include <vector>

#include "picture_codecs.hpp"

namespace zemlitra {

namespace {

// Ancillary chunks (text, ICC profiles) larger than this are refused.
constexpr png_alloc_size_t kMaxChunkBytes = 8 * 1024 * 1024;

// The position never exceeds the size of bytes, which keeps the subtraction in read_from_memory
// from wrapping.
struct PngInput {
    ByteSpan bytes;
    std::size_t position = 0;
};

void read_from_memory(png_structp png, png_bytep out, png_size_t length) {
    auto* input = static_cast<PngInput*>(png_get_io_ptr(png));
    // The callback cannot report a short read, so too few bytes must end in png_error, which does
    // not return.
    if (length > input->bytes.size() - input->position)
        png_error(png, "truncated");
    std::memcpy(out, input->bytes.data() + input->position, length);
    input->position += length;
}

[[noreturn]] void jump_on_error(png_structp png, png_const_charp) {
    // The handler must not return to libpng. The value 1 makes setjmp return a second time, now as
    // an error.
    png_longjmp(png, 1);
}

// Replaces libpng's default handler, which prints warnings to stderr.
void ignore_warning(png_structp, png_const_charp) {}

std::uint32_t read_be32(const std::uint8_t* bytes) {
    // Widened before shifting, as a first byte of 0x80 or more would overflow a signed int. The
    // bytes 00 00 01 02 give 258.
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// libpng allocates a chunk's declared length before reading it, so a chunk
// that claims more bytes than the file holds is refused here first.
bool chunks_fit_in_file(ByteSpan bytes) {
    constexpr std::size_t kSignatureBytes = 8;
    constexpr std::size_t kChunkOverhead = 12;  // length, type and CRC
    std::size_t offset = kSignatureBytes;
    // The caller has made sure of at least 8 bytes, so this subtraction cannot wrap at the start,
    // and the length check below keeps it so later.
    while (bytes.size() - offset >= kChunkOverhead) {
        const std::uint32_t length = read_be32(bytes.data() + offset);
        // In a file of 100 bytes, a chunk at offset 33 may declare at most 100 - 33 - 12 = 55
        // bytes.
        if (length > bytes.size() - offset - kChunkOverhead)
            return false;
        // The type follows the four length bytes. Whatever comes after IEND is not checked.
        if (std::memcmp(bytes.data() + offset + 4, "IEND", 4) == 0)
            break;
        offset += kChunkOverhead + length;
    }
    // A file that ends without IEND also passes; only overlong chunks are refused here.
    return true;
}

// libpng's state for reading one picture, released when it goes.
class PngReadStruct {
  public:
    PngReadStruct()
        : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jump_on_error,
                                      ignore_warning)),
          info_(png_ ? png_create_info_struct(png_) : nullptr) {}
    // Also right after a failed construction, since libpng accepts null pointers here.
    ~PngReadStruct() { png_destroy_read_struct(&png_, &info_, nullptr); }
    // A copy would release the same libpng state twice.
    PngReadStruct(const PngReadStruct&) = delete;
    PngReadStruct& operator=(const PngReadStruct&) = delete;

    png_structp png() const { return png_; }
    png_infop info() const { return info_; }
    bool valid() const { return png_ && info_; }

  private:
    // Must stay declared before info_, whose initialiser uses it.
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
    // PNG stores 16-bit samples big-endian, so only little-endian hosts need the swap.
    if (png_get_bit_depth(png, info) == 16 && std::endian::native == std::endian::little)
        png_set_swap(png);
    // The returned pass count is not needed, because png_read_image runs all passes itself.
    png_set_interlace_handling(png);
}

bool read_header(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    // Both limits must be set before png_read_info, which already reads the size and the chunks
    // ahead of the pixels.
    png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
    png_set_chunk_malloc_max(png, kMaxChunkBytes);
    png_read_info(png, info);
    set_read_transformations(png, info);
    // Brings info up to date with the transformations, so that the channels, depth and row size
    // decode_png asks for describe the output and not the file.
    png_read_update_info(png, info);
    return true;
}

bool read_rows(png_structp png, png_infop info, png_bytepp rows) {
    // Set anew because the jump point of read_header ended when that function returned.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_image(png, rows);
    // Reads on to the end of the file's chunks, so an error after the pixels fails the picture
    // too.
    png_read_end(png, info);
    return true;
}

std::optional<PixelFormat> pixel_format(png_byte channels, png_byte bit_depth) {
    static constexpr PixelFormat k8[] = {PixelFormat::Gray8, PixelFormat::GrayAlpha8,
                                         PixelFormat::Rgb8, PixelFormat::Rgba8};
    static constexpr PixelFormat k16[] = {PixelFormat::Gray16, PixelFormat::GrayAlpha16,
                                          PixelFormat::Rgb16, PixelFormat::Rgba16};
    // Keeps the table index within 0 to 3: 16-bit RGBA has four channels and takes k16[3].
    if (channels < 1 || channels > 4 || (bit_depth != 8 && bit_depth != 16))
        return std::nullopt;
    return bit_depth == 8 ? k8[channels - 1] : k16[channels - 1];
}

std::vector<png_bytep> row_pointers(std::uint8_t* pixels, std::uint32_t height,
                                    std::size_t row_bytes) {
    // The pointers lead into one pixel block, which must not be reallocated while they are in use.
    std::vector<png_bytep> rows(height);
    for (std::uint32_t y = 0; y < height; ++y)
        rows[y] = pixels + std::size_t{y} * row_bytes;
    return rows;
}

}  // namespace

std::optional<Bitmap> decode_png(ByteSpan bytes) {
    if (bytes.size() < 8 || !chunks_fit_in_file(bytes))
        return std::nullopt;
    PngReadStruct reader;
    if (!reader.valid())
        return std::nullopt;
    PngInput input{bytes};
    png_set_read_fn(reader.png(), &input, read_from_memory);
    if (!read_header(reader.png(), reader.info()))
        return std::nullopt;
    const std::uint32_t width = png_get_image_width(reader.png(), reader.info());
    const std::uint32_t height = png_get_image_height(reader.png(), reader.info());
    const std::optional<PixelFormat> format =
        pixel_format(png_get_channels(reader.png(), reader.info()),
                     png_get_bit_depth(reader.png(), reader.info()));
    if (!format || !within_picture_limits(width, height, bytes_per_pixel(*format)))
        return std::nullopt;
    const std::size_t row_bytes = std::size_t{width} * bytes_per_pixel(*format);
    // libpng writes rows of its own computed size, and a larger one would run past the end of the
    // bitmap.
    if (png_get_rowbytes(reader.png(), reader.info()) != row_bytes)
        return std::nullopt;
    Bitmap bitmap = blank_bitmap(width, height, *format);
    std::vector<png_bytep> rows = row_pointers(bitmap.pixels.data(), height, row_bytes);
    if (!read_rows(reader.png(), reader.info(), rows.data()))
        return std::nullopt;
    return bitmap;
}

}  // namespace zemlitra
