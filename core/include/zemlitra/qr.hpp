#pragma once

// The QR symbol of one content text.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zemlitra {

enum class EcLevel : std::uint8_t { M, H };

struct QrMatrix {
    std::vector<std::uint8_t> modules;  // width * width flags, row by row; 1 is dark
    std::uint64_t width = 0;            // 17 + 4 * version
    EcLevel ec_level = EcLevel::M;

    bool dark(std::uint64_t column, std::uint64_t row) const {
        return modules[row * width + column] != 0;
    }
    std::uint32_t version() const { return static_cast<std::uint32_t>((width - 17) / 4); }
    friend bool operator==(const QrMatrix&, const QrMatrix&) = default;
};

enum class SegmentMode : std::uint8_t { Numeric, Alphanumeric, Byte };

struct TextSegment {
    SegmentMode mode;
    std::string_view text;  // a part of the text that was split
    friend bool operator==(const TextSegment&, const TextSegment&) = default;
};

// The split of an ASCII text into numeric, alphanumeric and byte segments
// that takes the fewest bits with the character-count fields of `version`.
std::vector<TextSegment> optimal_segments(std::string_view text, std::uint32_t version);

// Level M, or H when the design has a logo; the smallest version that holds
// the text. None when no version does.
std::optional<QrMatrix> encode_qr_bits(std::string_view text, bool has_logo);

}  // namespace zemlitra
