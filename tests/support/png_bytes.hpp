#pragma once

// PNG files built byte by byte, for pictures no encoder would write.

#include <zlib.h>

#include <cstdint>

#include "zemlitra/model.hpp"

namespace zemlitra::testing {

inline void append_be32(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

inline void append_png_chunk(Bytes& out, const char (&type)[5], const Bytes& data) {
    append_be32(out, static_cast<std::uint32_t>(data.size()));
    const auto start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    append_be32(out, static_cast<std::uint32_t>(
                         ::crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// The signature and an IHDR chunk claiming this size and format.
inline Bytes png_head(std::uint32_t width, std::uint32_t height, std::uint8_t bit_depth,
                      std::uint8_t colour_type) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    append_be32(header, width);
    append_be32(header, height);
    header.insert(header.end(), {bit_depth, colour_type, 0, 0, 0});
    append_png_chunk(png, "IHDR", header);
    return png;
}

}  // namespace zemlitra::testing
