/*
 * Draws the first image of a GIF onto a transparent canvas as large as the logical screen; later
 * images are not read. decode_gif() opens the bytes through a memory reader, seek_first_image()
 * brings the library to the image, and its rows are then fetched one by one and placed by
 * put_row(). The library reads its input strictly forward, so these steps depend on their order. A
 * failed read gives none, even after some rows are drawn.
 */
#include <gif_lib.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "picture/codecs.hpp"

namespace zemlitra {

namespace {

struct GifInput {
    ByteSpan bytes;
    std::size_t position = 0;
};

// `position` never passes the size, so the subtraction cannot wrap. Near the end of the data fewer
// bytes than asked for are returned, which the library takes as a failed read.
int read_from_memory(GifFileType* gif, GifByteType* out, int length) {
    auto* input = static_cast<GifInput*>(gif->UserData);
    const std::size_t count =
        std::min(static_cast<std::size_t>(length), input->bytes.size() - input->position);
    std::memcpy(out, input->bytes.data() + input->position, count);
    input->position += count;
    return static_cast<int>(count);
}

struct GifClose {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using GifHandle = std::unique_ptr<GifFileType, GifClose>;

// Skips extensions up to the first image; remembers its transparent index.
bool seek_first_image(GifFileType* gif, int& transparent_index) {
    transparent_index = NO_TRANSPARENT_COLOR;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &record) != GIF_OK)
            return false;
        if (record == IMAGE_DESC_RECORD_TYPE)
            return DGifGetImageDesc(gif) == GIF_OK;
        if (record != EXTENSION_RECORD_TYPE)
            return false;
        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(gif, &code, &block) != GIF_OK)
            return false;
        if (code == GRAPHICS_EXT_FUNC_CODE && block) {
            GraphicsControlBlock control;
            // The block begins with its own length, so the data starts one byte later. A later
            // control block replaces the index of an earlier one.
            if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
                transparent_index = control.TransparentColor;
        }
        // The sub-blocks have to be read up to the null that ends them, or the next record type
        // would be taken from the middle of the extension.
        while (block) {
            if (DGifGetExtensionNext(gif, &block) != GIF_OK)
                return false;
        }
    }
}

// The order in which an interlaced picture delivers its rows.
std::vector<int> row_order(int height, bool interlaced) {
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            rows.push_back(y);
        return rows;
    }
    // The four passes give each row once. Ten rows come in the order 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    constexpr std::array<int, 4> kStart = {0, 4, 2, 1};
    constexpr std::array<int, 4> kStep = {8, 8, 4, 2};
    for (std::size_t pass = 0; pass < kStart.size(); ++pass) {
        for (int y = kStart[pass]; y < height; y += kStep[pass])
            rows.push_back(y);
    }
    return rows;
}

void put_row(Bitmap& canvas, const GifImageDesc& image, const ColorMapObject& colours,
             int transparent_index, int row, const std::vector<GifPixelType>& indices) {
    // `row` counts from the top of the image, which may lie partly outside the canvas; whatever
    // falls outside is left out.
    const long y = long{image.Top} + row;
    if (y < 0 || y >= long{canvas.height})
        return;
    for (int i = 0; i < image.Width; ++i) {
        const long x = long{image.Left} + i;
        const int index = indices[static_cast<std::size_t>(i)];
        // Transparent pixels keep the zero alpha of the blank canvas. An index beyond the colour
        // table is passed over, since looking it up would read past the table's end.
        if (x < 0 || x >= long{canvas.width} || index == transparent_index ||
            index >= colours.ColorCount)
            continue;
        const GifColorType colour = colours.Colors[index];
        // Each pixel takes four bytes: on a canvas 10 wide, x = 3 and y = 2 start at byte 92.
        std::uint8_t* pixel =
            canvas.pixels.data() + (std::size_t(y) * canvas.width + std::size_t(x)) * 4;
        pixel[0] = colour.Red;
        pixel[1] = colour.Green;
        pixel[2] = colour.Blue;
        pixel[3] = 255;
    }
}

}  // namespace

std::optional<Bitmap> decode_gif(ByteSpan bytes) {
    // Declared before the handle and so destroyed after it: the library holds a pointer to `input`
    // for as long as the file is open.
    GifInput input{bytes};
    int error = 0;
    const GifHandle gif(DGifOpen(&input, read_from_memory, &error));
    if (!gif)
        return std::nullopt;
    if (!within_picture_limits(std::uint64_t(gif->SWidth), std::uint64_t(gif->SHeight), 4))
        return std::nullopt;
    int transparent_index = NO_TRANSPARENT_COLOR;
    if (!seek_first_image(gif.get(), transparent_index))
        return std::nullopt;
    const GifImageDesc image = gif->Image;
    // The image's own colour table takes precedence over the shared one; with neither, the indices
    // have no colours and the picture is refused.
    const ColorMapObject* colours = image.ColorMap ? image.ColorMap : gif->SColorMap;
    // The image has a size of its own, apart from the screen size checked above, so it needs its
    // own limits before it sizes `indices`.
    if (!colours || image.Width <= 0 || image.Height <= 0 ||
        image.Width > static_cast<int>(kMaxPictureSide) ||
        image.Height > static_cast<int>(kMaxPictureSide))
        return std::nullopt;
    Bitmap canvas = blank_bitmap(static_cast<std::uint32_t>(gif->SWidth),
                                 static_cast<std::uint32_t>(gif->SHeight), PixelFormat::Rgba8);
    std::vector<GifPixelType> indices(static_cast<std::size_t>(image.Width));
    for (const int row : row_order(image.Height, image.Interlace)) {
        // A line is fetched even when it lies off the canvas, because the lines follow one another
        // in a single compressed stream.
        if (DGifGetLine(gif.get(), indices.data(), image.Width) != GIF_OK)
            return std::nullopt;
        put_row(canvas, image, *colours, transparent_index, row, indices);
    }
    return canvas;
}

}  // namespace zemlitra
