#pragma once

// Float-to-integer conversions that truncate toward zero and saturate at the
// target's limits, NaN giving 0.

#include <cmath>
#include <cstdint>
#include <limits>

namespace zemlitra {

template <class Integer>
Integer saturating_truncate(float value) {
    if (std::isnan(value))
        return 0;
    constexpr auto low = std::numeric_limits<Integer>::min();
    constexpr auto high = std::numeric_limits<Integer>::max();
    if (value <= static_cast<float>(low))
        return low;
    if (value >= static_cast<float>(high))
        return high;
    return static_cast<Integer>(value);
}

inline std::int32_t to_int(float value) {
    return saturating_truncate<std::int32_t>(value);
}
inline std::uint32_t to_uint(float value) {
    return saturating_truncate<std::uint32_t>(value);
}

}  // namespace zemlitra
