/*
 * Checks the project's deflate encoder by decoding its output with zlib and comparing the bytes.
 * deflate_rows is run over a table of generated inputs and yields a stream with zlib header and
 * checksum. DeflateBlockWriter is driven by hand with literals and matches, and its raw deflate
 * output is read with negative window bits. The writer appends to a buffer owned by the caller,
 * and its final block must be marked as such.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <bit>
#include <vector>

#include "deflate/blocks.hpp"
#include "deflate/row_deflate.hpp"

namespace zemlitra {
namespace {

// zlib's own decoder; `window_bits` -15 reads a raw deflate stream.
Bytes inflated(const Bytes& data, std::size_t expected_size, int window_bits) {
    z_stream stream{};
    EXPECT_EQ(inflateInit2(&stream, window_bits), Z_OK);
    // The 16 spare bytes let a stream that decodes to slightly too much show up as a wrong size.
    // They also give zlib a real buffer when the expected size is 0.
    Bytes out(expected_size + 16);
    // zlib declares its input pointer without const by default, though inflate only reads from it.
    stream.next_in = const_cast<std::uint8_t*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    // Nothing may follow the end of the stream, so leftover input counts as a failure.
    EXPECT_EQ(stream.avail_in, 0u);
    out.resize(stream.total_out);
    inflateEnd(&stream);
    return out;
}

// Returns the upper half of the 32-bit state, a value from 0 to 65535, and leaves the new state
// with the caller.
std::uint32_t next_random(std::uint32_t& state) {
    state = state * 1103515245 + 12345;
    return state >> 16;
}

// The byte function is called once per index in rising order and may advance the random state, so
// the order is part of the input. It may be null only when the size is 0, as it is then not
// called.
struct InputCase {
    const char* name;
    std::size_t size;
    RowLayout layout;
    std::uint8_t (*byte)(std::size_t index, std::size_t row_bytes, std::uint32_t& random);
};

const InputCase kInputCases[] = {
    {"empty", 0, {3, 3}, nullptr},
    {"one byte",
     1,
     {3, 3},
     [](std::size_t, std::size_t, std::uint32_t&) -> std::uint8_t { return 7; }},
    {"a run up to the end",
     1000,
     {40, 4},
     [](std::size_t i, std::size_t, std::uint32_t&) -> std::uint8_t { return i < 3 ? 1 : 0; }},
    // Incompressible: stored blocks.
    {"noise",
     360000,
     {1800, 3},
     [](std::size_t, std::size_t, std::uint32_t& random) {
         return static_cast<std::uint8_t>(next_random(random));
     }},
    // Byte values of halving frequencies.
    {"skewed bytes",
     810000,
     {2700, 3},
     [](std::size_t, std::size_t, std::uint32_t& random) {
         // The first draw has its own statement because the operands of | have no fixed order of
         // evaluation. Counting trailing zeros of the joined 32 bits gives 0 in half the cases, 1
         // in a quarter and so on.
         const std::uint32_t high = next_random(random);
         return static_cast<std::uint8_t>(std::countr_zero(high << 16 | next_random(random)));
     }},
    // Bands, rows equal to the row above and runs of many lengths, over several blocks.
    {"stripes",
     1200000,
     {3000, 3},
     [](std::size_t i, std::size_t row_bytes, std::uint32_t& random) {
         const std::size_t row = i / row_bytes;
         if (row % 7 == 3)
             return static_cast<std::uint8_t>(next_random(random) >> 14);
         // Bands of 0, 90 and 180 whose width depends on the row: 1 byte in row 0, 5 in row 4 and
         // 50 in row 49. Rows 3, 10, 17 and so on hold random values from 0 to 3 instead.
         return static_cast<std::uint8_t>((i % row_bytes) / (1 + row % 50) % 3 * 90);
     }},
    // Filtered PNG rows of four-byte pixels: a filter byte, then mostly zeros.
    {"filtered rows",
     4801 * 300,
     {4801, 4},
     [](std::size_t i, std::size_t row_bytes, std::uint32_t&) {
         const std::size_t x = i % row_bytes;
         if (x == 0)
             return std::uint8_t{2};
         // Only rows 0, 32, 64 and so on hold anything but zeros after the first byte, in
         // alternating stretches of 128 bytes.
         return static_cast<std::uint8_t>((i / row_bytes) % 32 == 0 && (x / 128) % 2 ? 0xE4 : 0);
     }},
    // Rows longer than the window.
    {"wide rows",
     33000 * 6,
     {33000, 3},
     [](std::size_t i, std::size_t row_bytes, std::uint32_t&) {
         // A row is 33000 bytes and the window 32768, so the same place in the row above is out of
         // reach for a match.
         return static_cast<std::uint8_t>((i % row_bytes) * 13 / 1000);
     }},
};

TEST(DeflateRows, EveryKindOfInputInflatesToItself) {
    for (const InputCase& input_case : kInputCases) {
        Bytes input(input_case.size);
        // Seeding anew for each case keeps its bytes independent of the cases before it.
        std::uint32_t random = 99;
        for (std::size_t i = 0; i < input.size(); ++i)
            input[i] = input_case.byte(i, input_case.layout.row_bytes, random);
        const Bytes stream = deflate_rows(input, input_case.layout);
        // Two header bytes and the four-byte checksum are the least a zlib stream needs besides
        // its data. Stopping here also protects the two index reads below.
        ASSERT_GE(stream.size(), 6u) << input_case.name;
        // A 32 KiB window at the default level.
        EXPECT_EQ(stream[0], 0x78) << input_case.name;
        EXPECT_EQ(stream[1], 0x9C) << input_case.name;
        // Noise can't shrink, so this bounds the overhead: 360000 bytes may grow to less than
        // 360424.
        EXPECT_LT(stream.size(), input.size() + input.size() / 1000 + 64) << input_case.name;
        EXPECT_EQ(inflated(stream, input.size(), 15), input) << input_case.name;
    }
}

// Literal frequencies 1, 2, 4, 8, ... make a Huffman tree 18 deep;
// deflate allows 15.
TEST(DeflateBlockWriter, LimitsCodesToFifteenBits) {
    std::vector<DeflateSymbol> symbols;
    Bytes source;
    for (std::uint16_t value = 0; value < 18; ++value) {
        // Value 0 occurs once, value 1 twice and value 17 131072 times.
        for (std::uint32_t i = 0; i < std::uint32_t{1} << value; ++i) {
            symbols.push_back({value, 0});
            source.push_back(static_cast<std::uint8_t>(value));
        }
    }
    // A symbol with a second number of 0 is a literal; otherwise the pair is match length and
    // distance. This one repeats the last byte 258 times, the longest match deflate has.
    symbols.push_back({258, 1});
    source.insert(source.end(), 258, source.back());
    Bytes out;
    DeflateBlockWriter writer(out);
    writer.write_block(symbols, source, true);
    // A stored block would be about as large as the source, so this shows that Huffman codes were
    // really used.
    EXPECT_LT(out.size(), source.size() / 2);
    EXPECT_EQ(inflated(out, source.size(), -15), source);
}

// A stream cut into blocks keeps matches that reach back into earlier blocks.
TEST(DeflateBlockWriter, MatchesReachIntoEarlierBlocks) {
    const Bytes first = {'a', 'b', 'c', 'd'};
    const std::vector<DeflateSymbol> literals = {{'a', 0}, {'b', 0}, {'c', 0}, {'d', 0}};
    // Length 8 at distance 4 reaches past the data it copies from: the first four bytes come from
    // the earlier block, the next four from the match's own output.
    const std::vector<DeflateSymbol> repeat = {{8, 4}};
    Bytes out;
    DeflateBlockWriter writer(out);
    writer.write_block(literals, first, false);
    // The source passed along holds the bytes that this block's symbols stand for, not the whole
    // stream so far.
    const Bytes second = {'a', 'b', 'c', 'd', 'a', 'b', 'c', 'd'};
    writer.write_block(repeat, second, true);
    Bytes whole = first;
    whole.insert(whole.end(), second.begin(), second.end());
    EXPECT_EQ(inflated(out, whole.size(), -15), whole);
}

}  // namespace
}  // namespace zemlitra
