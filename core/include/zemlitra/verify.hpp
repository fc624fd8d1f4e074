#pragma once

// Reading QR codes back from pictures.

#include <string>
#include <string_view>
#include <vector>

#include "zemlitra/model.hpp"

namespace zemlitra {

struct VerifyOutcome {
    enum class Kind : std::uint8_t { Match, NotFound, Mismatch };
    Kind kind = Kind::NotFound;
    std::string other_text;  // Mismatch: the first decoded text that differs
    friend bool operator==(const VerifyOutcome&, const VerifyOutcome&) = default;
};

// Every text found in an 8-bit RGBA picture, first reader first; the same
// text may appear more than once.
std::vector<std::string> decode_all(const Bitmap& picture);

// Decodes at full size and, while the expected text has not been read, at
// half and at 0.35 of the size.
VerifyOutcome verify_symbol(const Bitmap& picture, std::string_view expected);

}  // namespace zemlitra
