#pragma once

// Files compiled into the engine.

#include <cstdint>
#include <span>

namespace zemlitra {

std::span<const std::uint8_t> fredoka_semibold_ttf();
std::span<const std::uint8_t> fredoka_bold_ttf();

}  // namespace zemlitra
