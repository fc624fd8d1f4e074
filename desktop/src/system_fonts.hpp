#pragma once

// Fonts installed on the system, found through fontconfig, for the scalars
// that the embedded fonts lack. Nothing is looked up, and fontconfig does not
// start, until the first such scalar.

#include <cstdint>
#include <optional>
#include <span>

namespace zemlitra {

struct SystemFont {
    std::span<const std::uint8_t> data;  // the whole file, mapped for good
    int face = 0;                        // in a font collection

    friend bool operator==(const SystemFont&, const SystemFont&) = default;
};

// The first outline font of the system's sans-serif order that covers the
// scalar, or none. Colour and bitmap fonts are passed over.
std::optional<SystemFont> system_font_for(char32_t scalar);

}  // namespace zemlitra
