// Hostile pictures are refused from their headers, without large allocations.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zlib.h>

#include <cstdint>
#include <string>

#include "support/files.hpp"
#include "support/png_bytes.hpp"
#include "zemlitra/picture.hpp"

namespace zemlitra {
namespace {

constexpr long kPeakLimitKiB = 350L * 1024;

long peak_rss_kib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

Bytes read_fixture(const std::string& name) {
    return testing::read_bytes(std::string(ZEMLITRA_TEST_DATA_DIR) + "/bombs/" + name);
}

// A zlib stream of `mib` MiB of zero bytes, about 1 KiB per MiB: every MiB is
// compressed after a full flush, so its compressed form repeats verbatim.
Bytes zero_stream(std::uint32_t mib) {
    const Bytes zeros(1 << 20, 0);
    z_stream z{};
    deflateInit(&z, 9);
    Bytes head(1 << 16), block(1 << 16), tail(64);
    auto run = [&](Bytes& out, int flush) {
        z.next_in = const_cast<Bytef*>(zeros.data());
        z.avail_in = flush == Z_FINISH ? 0 : static_cast<uInt>(zeros.size());
        z.next_out = out.data();
        z.avail_out = static_cast<uInt>(out.size());
        deflate(&z, flush);
        out.resize(out.size() - z.avail_out);
    };
    run(head, Z_FULL_FLUSH);
    run(block, Z_FULL_FLUSH);
    run(tail, Z_FINISH);
    deflateEnd(&z);

    Bytes stream = head;
    for (std::uint32_t i = 1; i < mib; ++i) {
        stream.insert(stream.end(), block.begin(), block.end());
    }
    // The trailer's Adler-32 covers two MiB; the reader must stop long before it.
    stream.insert(stream.end(), tail.begin(), tail.end());
    return stream;
}

// 8192 x 8192 RGBA at 16 bits (512 MiB of pixels) whose data inflates to 1 GiB.
Bytes png_bomb() {
    Bytes png = testing::png_head(8192, 8192, 16, 6);
    testing::append_png_chunk(png, "IDAT", zero_stream(1024));
    testing::append_png_chunk(png, "IEND", {});
    return png;
}

// A 1 x 1 GIF with `frames` frames, the first one of colour index 1.
Bytes gif_with_frames(int frames) {
    Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0};
    gif.insert(gif.end(), {0, 0, 0, 255, 255, 255});  // two-colour table
    for (int i = 0; i < frames; ++i) {
        const std::uint8_t index = i == 0 ? 1 : 0;
        // Codes of 3 bits: clear (4), the index, end (5).
        const auto packed = static_cast<std::uint16_t>(4 | (index << 3) | (5 << 6));
        gif.insert(gif.end(),
                   {0x2c, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, static_cast<std::uint8_t>(packed & 0xff),
                    static_cast<std::uint8_t>(packed >> 8), 0});
    }
    gif.push_back(0x3b);
    return gif;
}

class HugeHeader : public ::testing::TestWithParam<const char*> {};

TEST_P(HugeHeader, IsRefusedWithoutAllocating) {
    const Bytes file = read_fixture(GetParam());
    ASSERT_FALSE(file.empty());
    const auto picture = decode_image_bytes(file);
    ASSERT_FALSE(picture);
    EXPECT_EQ(picture.error(), CoreError::bad_logo());
    EXPECT_FALSE(prepare_logo_png(file));
    EXPECT_LT(peak_rss_kib(), kPeakLimitKiB);
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, HugeHeader,
                         ::testing::Values("huge.png", "huge.jpg", "huge.gif", "huge.webp",
                                           "huge.bmp", "text_chunk_2gb.png"));

TEST(PictureBomb, PngThatInflatesToGigabytesIsRefused) {
    const Bytes bomb = png_bomb();
    ASSERT_LT(bomb.size(), 2u << 20);
    const auto picture = decode_image_bytes(bomb);
    ASSERT_FALSE(picture);
    EXPECT_EQ(picture.error(), CoreError::bad_logo());
    EXPECT_LT(peak_rss_kib(), kPeakLimitKiB);
}

TEST(PictureBomb, GifWithThousandsOfFramesGivesItsFirstFrame) {
    const Bytes gif = gif_with_frames(5000);
    const auto picture = decode_image_bytes(gif);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, 1u);
    ASSERT_EQ(picture->height, 1u);
    EXPECT_TRUE(prepare_logo_png(gif));
    EXPECT_LT(peak_rss_kib(), kPeakLimitKiB);
}

}  // namespace
}  // namespace zemlitra
