#pragma once

// Numbers written into byte buffers in a fixed byte order.

#include <cstdint>

#include "zemlitra/model.hpp"

namespace zemlitra {

inline void append_be32(Bytes& out, std::uint32_t value) {
    const std::uint8_t bytes[4] = {
        static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
        static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
    out.insert(out.end(), bytes, bytes + 4);
}

}  // namespace zemlitra
