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

// Level M, or H when the design has a logo; the smallest version that holds
// the text. None when no version does.
std::optional<QrMatrix> encode_qr_bits(std::string_view text, bool has_logo);

}  // namespace zemlitra
