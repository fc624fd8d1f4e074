/*
 * Converts bytes to padded base64 text and back. Encoding sizes the output once and fills it in
 * place, taking two characters at a time from a table built at compile time. Decoding goes
 * character by character through a small bit buffer, skips line breaks and gives nullopt for a
 * character outside the alphabet.
 */
#include "zemlitra/base64.hpp"

#include <array>
#include <cstdint>
#include <cstring>

namespace zemlitra {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The two characters of every 12-bit value: half a group of three bytes.
constexpr auto kPairs = [] {
    std::array<std::array<char, 2>, 4096> pairs{};
    for (std::size_t value = 0; value < pairs.size(); ++value)
        pairs[value] = {kAlphabet[value >> 6], kAlphabet[value & 63]};
    return pairs;
}();

// The 6-bit value of an alphabet character, or -1.
int sextet(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

}  // namespace

void append_base64(std::string& out, std::span<const std::uint8_t> bytes) {
    const std::size_t start = out.size();
    // Every started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    // The pointer is taken after the resize because growing the string may move its storage.
    out.resize(start + (bytes.size() + 2) / 3 * 4);
    char* to = out.data() + start;
    const auto put = [&to](std::uint32_t group, int count) {
        for (int i = 0; i < 4; ++i)
            *to++ = i < count ? kAlphabet[(group >> (18 - 6 * i)) & 63] : '=';
    };
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The bytes of "Man" form 0x4D616E; the upper half 0x4D6 gives "TW" and the lower half
        // 0x16E gives "Fu".
        const std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        std::memcpy(to, kPairs[group >> 12].data(), 2);
        std::memcpy(to + 2, kPairs[group & 0xFFF].data(), 2);
        to += 4;
    }
    const std::size_t rest = bytes.size() - i;
    // One byte left fills two characters and two bytes fill three, the rest being "=": "M" alone
    // becomes "TQ==".
    if (rest == 1)
        put(bytes[i] << 16, 2);
    else if (rest == 2)
        put((bytes[i] << 16) | (bytes[i + 1] << 8), 3);
}

std::string base64_encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    append_base64(out, bytes);
    return out;
}

std::optional<Bytes> base64_decode(std::string_view text) {
    Bytes out;
    out.reserve(text.size() / 4 * 3 + 3);
    std::uint32_t pending = 0;
    int pending_bits = 0;
    for (const char c : text) {
        if (c == '\n' || c == '\r')
            continue;
        if (c == '=')
            break;
        const int value = sextet(c);
        if (value < 0)
            return std::nullopt;
        pending = (pending << 6) | static_cast<std::uint32_t>(value);
        pending_bits += 6;
        // At most one byte is ready per character. Over a group of four the bits left are 6, 4, 2
        // and 0, and the mask below drops those already written so that pending stays small.
        if (pending_bits >= 8) {
            pending_bits -= 8;
            out.push_back(static_cast<std::uint8_t>(pending >> pending_bits));
            pending &= (1u << pending_bits) - 1;
        }
    }
    // Fewer than eight bits left over are dropped, so "TQ" gives the same byte as "TQ==".
    return out;
}

}  // namespace zemlitra
