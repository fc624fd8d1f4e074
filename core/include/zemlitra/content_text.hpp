#pragma once

// The exact text that goes into the QR symbol of each kind of content.

#include <cstddef>
#include <string>

#include "zemlitra/expected.hpp"
#include "zemlitra/model.hpp"

namespace zemlitra {

inline constexpr std::size_t MAX_PAYLOAD_BYTES = 1200;

Expected<std::string, PayloadError> encode_payload(const Payload& payload);

}  // namespace zemlitra
