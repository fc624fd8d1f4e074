#pragma once

// Pictures of QR codes drawn by the engine's own renderer.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "zemlitra/qr.hpp"
#include "zemlitra/render.hpp"

namespace zemlitra::testing {

// The code of the text, `px` wide, in 8-bit RGBA.
inline Bitmap code_picture(std::string_view text, std::uint32_t px, const Style& style = {}) {
    const std::optional<QrMatrix> matrix = encode_qr_bits(text, false);
    EXPECT_TRUE(matrix) << text;
    return matrix ? render_raster(*matrix, style, px, std::nullopt) : Bitmap{};
}

}  // namespace zemlitra::testing
