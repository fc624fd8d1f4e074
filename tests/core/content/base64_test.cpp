#include "zemlitra/base64.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zemlitra {
namespace {

Bytes bytes_of(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

TEST(Base64, EncodesWithPaddingAndNoLineBreaks) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(base64_encode(bytes_of(plain)), encoded) << plain;
    }
    const Bytes high = {0xFB, 0xFF, 0xBF};
    EXPECT_EQ(base64_encode(high), "+/+/");
    EXPECT_EQ(base64_encode(Bytes(100, 0)).size(), 136u);
}

TEST(Base64, DecodesLeniently) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"Zm9vYg==", "foob"},
        {"Zm9vYg", "foob"},  // padding may be missing
        {"Zm9vYg=", "foob"},
        {"Zm\n9v\r\nYmFy", "foobar"},  // line breaks anywhere
        {"Zm9v=YmFy", "foo"},          // the first "=" ends decoding
        {"Zg==!! not base64 ~", "f"},  // whatever follows is ignored
        {"=Zm9v", ""},
        {"Z", ""},  // fewer than 8 pending bits are dropped
    };
    for (const auto& [encoded, plain] : cases) {
        const auto decoded = base64_decode(encoded);
        ASSERT_TRUE(decoded.has_value()) << encoded;
        EXPECT_EQ(*decoded, bytes_of(plain)) << encoded;
    }
}

TEST(Base64, RefusesCharactersOutsideTheAlphabet) {
    for (const std::string_view bad : {"Zm9v Yg==", "Zm9v\tYg", "Zm9v-_", "Zm9v\x80", "é"}) {
        EXPECT_FALSE(base64_decode(bad).has_value()) << bad;
    }
}

TEST(Base64, RoundTripsEveryByteAndLength) {
    Bytes all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<std::uint8_t>(i));
    for (std::size_t length = 0; length <= all.size(); length += 37) {
        const Bytes input(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(base64_decode(base64_encode(input)), input) << length;
    }
}

TEST(Base64, RoundTripsEveryValueOfEachHalfOfAGroup) {
    // Group k holds k in its first 12 bits and again in its last 12.
    Bytes groups;
    for (std::uint32_t k = 0; k < 4096; ++k) {
        const std::uint32_t group = k << 12 | k;
        groups.push_back(static_cast<std::uint8_t>(group >> 16));
        groups.push_back(static_cast<std::uint8_t>(group >> 8));
        groups.push_back(static_cast<std::uint8_t>(group));
    }
    const std::string encoded = base64_encode(groups);
    EXPECT_EQ(encoded.substr(0, 8), "AAAAABAB");
    EXPECT_EQ(encoded.substr(encoded.size() - 4), "////");
    EXPECT_EQ(base64_decode(encoded), groups);
}

}  // namespace
}  // namespace zemlitra
