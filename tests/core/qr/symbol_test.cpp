/*
 * Checks how text is split into QR segments and what matrix comes out of it. The helpers count the
 * bits of a split by themselves, and a search over every split gives the minimum that
 * optimal_segments has to reach. The encoder tests then use texts close to a capacity limit, so
 * that a few bits more or less change the version or make the encoder return nothing.
 */
#include "zemlitra/qr.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

namespace zemlitra {
namespace {

// Width of the character count field, which grows at versions 10 and 27. The rows are indexed by
// the enum's value, so the modes must stay numbered Numeric 0, Alphanumeric 1, Byte 2. Byte at
// version 10 reads kBits[2][1], 16 bits.
std::uint32_t count_bits(SegmentMode mode, std::uint32_t version) {
    const std::size_t range = version <= 9 ? 0 : version <= 26 ? 1 : 2;
    static constexpr std::uint32_t kBits[3][3] = {{10, 12, 14}, {9, 11, 13}, {8, 16, 16}};
    return kBits[static_cast<std::size_t>(mode)][range];
}

std::uint32_t segment_bits(SegmentMode mode, std::size_t length, std::uint32_t version) {
    const auto n = static_cast<std::uint32_t>(length);
    std::uint32_t data = 0;
    switch (mode) {
        case SegmentMode::Numeric:
            // Three digits take 10 bits; one left over takes 4 and two take 7. 60 digits take 200
            // bits, and 5 digits 10 + 7 = 17.
            data = 10 * (n / 3) + (n % 3 == 0 ? 0 : n % 3 == 1 ? 4 : 7);
            break;
        case SegmentMode::Alphanumeric:
            // A pair takes 11 bits and a single last character 6: the 11 characters of HELLO WORLD
            // take 55 + 6 = 61.
            data = 11 * (n / 2) + 6 * (n % 2);
            break;
        case SegmentMode::Byte:
            data = 8 * n;
            break;
    }
    // The 4 bits are the mode indicator. 60 digits in version 3 cost 4 + 10 + 200 = 214 bits.
    return 4 + count_bits(mode, version) + data;
}

std::uint32_t total_bits(const std::vector<TextSegment>& segments, std::uint32_t version) {
    std::uint32_t bits = 0;
    for (const TextSegment& segment : segments)
        bits += segment_bits(segment.mode, segment.text.size(), version);
    return bits;
}

bool fits_mode(SegmentMode mode, char c) {
    if (mode == SegmentMode::Numeric)
        return c >= '0' && c <= '9';
    if (mode == SegmentMode::Alphanumeric)
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
               std::string_view(" $%*+-./:").find(c) != std::string_view::npos;
    return true;
}

// The fewest bits over every assignment of a mode to each character.
std::uint32_t brute_force_bits(std::string_view text, std::uint32_t version) {
    // Each code is a number in base 3 whose digits, lowest first, are the modes of the characters.
    // Code 5 is 2 then 1: the first character Byte, the second Alphanumeric. The count is 3 to the
    // power of the length, 6561 for 8 characters, so texts must stay short. All Byte is always
    // possible, so a minimum is found.
    std::uint32_t best = std::numeric_limits<std::uint32_t>::max();
    std::size_t combinations = 1;
    for (std::size_t i = 0; i < text.size(); ++i)
        combinations *= 3;
    for (std::size_t code = 0; code < combinations; ++code) {
        std::vector<TextSegment> segments;
        std::size_t rest = code;
        bool possible = true;
        for (std::size_t i = 0; i < text.size() && possible; ++i, rest /= 3) {
            const auto mode = static_cast<SegmentMode>(rest % 3);
            possible = fits_mode(mode, text[i]);
            // Neighbours of the same mode share one segment: the slice is taken again from its old
            // start, one character longer.
            if (!segments.empty() && segments.back().mode == mode)
                segments.back().text =
                    text.substr(i - segments.back().text.size(), segments.back().text.size() + 1);
            else
                segments.push_back({mode, text.substr(i, 1)});
        }
        if (possible)
            best = std::min(best, total_bits(segments, version));
    }
    return best;
}

// Switching modes costs a new header. At version 1, abc123def takes 84 bits as one Byte segment
// but 36 + 24 + 36 = 96 when split, so it stays whole; 60 digits after a letter are worth the
// switch.
TEST(OptimalSegments, SplitsByCharacterClass) {
    const std::string digits(60, '7');
    const std::string mixed = "a" + digits;
    struct Case {
        std::string_view text;
        std::vector<TextSegment> expected;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"12345", {{SegmentMode::Numeric, "12345"}}},
        {"HELLO WORLD", {{SegmentMode::Alphanumeric, "HELLO WORLD"}}},
        {"hello", {{SegmentMode::Byte, "hello"}}},
        {"abc123def", {{SegmentMode::Byte, "abc123def"}}},
        {mixed, {{SegmentMode::Byte, "a"}, {SegmentMode::Numeric, digits}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(optimal_segments(c.text, 1), c.expected) << c.text;
}

TEST(OptimalSegments, TakesTheFewestBitsInEveryVersionRange) {
    std::mt19937 random(7);
    const std::string_view alphabet = "09AZ:a~";
    for (int round = 0; round < 150; ++round) {
        std::string text(1 + random() % 8, ' ');
        for (char& c : text)
            c = alphabet[random() % alphabet.size()];
        // The first version of each count field range.
        for (const std::uint32_t version : {1u, 10u, 27u}) {
            const std::vector<TextSegment> segments = optimal_segments(text, version);
            std::string joined;
            for (const TextSegment& segment : segments)
                joined += segment.text;
            ASSERT_EQ(joined, text);
            // Bits are compared and not the segments, because different splits can cost the same.
            ASSERT_EQ(total_bits(segments, version), brute_force_bits(text, version))
                << text << " v" << version;
        }
    }
}

// The letter is two bytes in UTF-8. With the ECI header it takes 12 + 4 + 8 + 16 = 40 bits, within
// the 72 that version 1 holds even at level H.
TEST(EncodeQrBits, OneAccentedLetterIsVersionOneAtBothLevels) {
    for (const bool has_logo : {false, true}) {
        const std::optional<QrMatrix> matrix = encode_qr_bits("\xC3\xA9", has_logo);
        ASSERT_TRUE(matrix);
        EXPECT_EQ(matrix->width, 21u);
        EXPECT_EQ(matrix->modules.size(), 21u * 21u);
        EXPECT_EQ(matrix->ec_level, has_logo ? EcLevel::H : EcLevel::M);
    }
}

TEST(EncodeQrBits, ATextThatFitsAtLevelMIsTooLongAtLevelH) {
    const std::string text(2000, 'x');
    const std::optional<QrMatrix> plain = encode_qr_bits(text, false);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->version(), 38u);
    EXPECT_FALSE(encode_qr_bits(text, true));
    // Version 40 at level M holds 2331 bytes, so this text is one too long.
    EXPECT_FALSE(encode_qr_bits(std::string(2332, 'x'), false));
}

TEST(EncodeQrBits, MixedSegmentsGiveASmallerVersionThanOneByteSegment) {
    // One byte segment of 61 bytes needs version 4; a byte and a numeric
    // segment take 234 bits, which version 3 holds at level M.
    const std::optional<QrMatrix> matrix = encode_qr_bits("a" + std::string(60, '7'), false);
    ASSERT_TRUE(matrix);
    // Version 2 holds 224 data bits at level M, 10 fewer than needed.
    EXPECT_EQ(matrix->version(), 3u);
}

TEST(EncodeQrBits, OnlyATextWithAByteFromEightyHexCarriesTheEciHeader) {
    // Version 9 at level M holds 1456 data bits: 180 ASCII bytes take 1452,
    // 180 bytes behind the 12-bit ECI header 1464.
    const std::optional<QrMatrix> ascii = encode_qr_bits(std::string(180, 'a'), false);
    // Also 180 bytes long, as the first letter takes two, so only the ECI header tells the two
    // texts apart.
    const std::optional<QrMatrix> utf8 = encode_qr_bits("\xC3\xA9" + std::string(178, 'a'), false);
    ASSERT_TRUE(ascii);
    ASSERT_TRUE(utf8);
    EXPECT_EQ(ascii->version(), 9u);
    EXPECT_EQ(utf8->version(), 10u);
}

TEST(EncodeQrBits, EveryModuleIsAFlag) {
    const std::optional<QrMatrix> matrix = encode_qr_bits("https://example.com/menu", false);
    ASSERT_TRUE(matrix);
    for (const std::uint8_t module : matrix->modules)
        ASSERT_LE(module, 1);
    // Finder pattern corner and its separator.
    EXPECT_TRUE(matrix->dark(0, 0));
    EXPECT_TRUE(matrix->dark(6, 6));
    // (7, 7) lies in the light separator outside the finder, (1, 1) in the light ring inside its
    // border.
    EXPECT_FALSE(matrix->dark(7, 7));
    EXPECT_FALSE(matrix->dark(1, 1));
}

}  // namespace
}  // namespace zemlitra
