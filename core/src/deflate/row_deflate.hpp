#pragma once

// zlib streams (RFC 1950) of picture rows, for PNG files and PDF pages.

#include <cstddef>
#include <cstdint>
#include <span>

#include "zemlitra/model.hpp"

namespace zemlitra {

// How the bytes to compress are laid out: rows of `row_bytes`, pixels of
// `pixel_bytes`. Runs of one byte, repeated pixels and bytes equal to the
// row above are found directly; other repeats by a hash search.
struct RowLayout {
    std::size_t row_bytes = 1;
    std::size_t pixel_bytes = 1;
};

// The zlib stream of the bytes, marked as made at the default level.
Bytes deflate_rows(std::span<const std::uint8_t> bytes, RowLayout layout);

}  // namespace zemlitra
