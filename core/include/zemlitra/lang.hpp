#pragma once

#include <cstdint>

namespace zemlitra {

// Interface language; the index selects the column of every text table.
enum class Lang : std::uint8_t { En, Es, Fr, Pt, De };
inline constexpr int kLangCount = 5;

}  // namespace zemlitra
