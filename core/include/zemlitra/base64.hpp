#pragma once

// Standard base64 (RFC 4648 alphabet, "=" padding).

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "zemlitra/model.hpp"

namespace zemlitra {

// Padded, without line breaks.
std::string base64_encode(std::span<const std::uint8_t> bytes);
void append_base64(std::string& out, std::span<const std::uint8_t> bytes);

// Lenient: skips line feeds and carriage returns, stops at the first "=",
// accepts missing padding. Any other character outside the alphabet gives
// none.
std::optional<Bytes> base64_decode(std::string_view text);

}  // namespace zemlitra
