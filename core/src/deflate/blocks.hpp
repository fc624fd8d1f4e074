#pragma once

// Deflate blocks (RFC 1951) from literals and matches already found.

#include <bit>
#include <cstdint>
#include <span>

#include "zemlitra/model.hpp"

namespace zemlitra {

inline constexpr std::size_t kDeflateWindow = 32768;
inline constexpr std::size_t kDeflateMinMatch = 3;
inline constexpr std::size_t kDeflateMaxMatch = 258;

// A literal byte (distance 0), or a match: `value` bytes (3 to 258) copied
// from `distance` (1 to 32,768) bytes back.
struct DeflateSymbol {
    std::uint16_t value = 0;
    std::uint16_t distance = 0;
};

// Extra bits that a match at this distance costs beyond its code.
inline unsigned distance_extra_bits(std::size_t distance) {
    return distance <= 4 ? 0 : static_cast<unsigned>(std::bit_width(distance - 1)) - 2;
}

struct DeflateCodes;

// Appends blocks to a byte buffer, bit by bit.
class DeflateBlockWriter {
  public:
    explicit DeflateBlockWriter(Bytes& out) : out_(out) {}

    // One block of the symbols, which stand for `source`: with codes made
    // for them, with the fixed codes or stored, whichever is shortest. After
    // the last block the output is padded to a whole byte.
    void write_block(std::span<const DeflateSymbol> symbols, std::span<const std::uint8_t> source,
                     bool last);

  private:
    void put(std::uint32_t bits, unsigned count);
    void align_to_byte();
    void write_symbols(std::span<const DeflateSymbol> symbols, const DeflateCodes& codes);
    void write_stored(std::span<const std::uint8_t> source, bool last);

    Bytes& out_;
    std::uint64_t buffer_ = 0;
    unsigned filled_ = 0;
};

}  // namespace zemlitra
