#pragma once

// The saved library: designs, brand kits and settings, and its JSON form.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zemlitra/expected.hpp"
#include "zemlitra/lang.hpp"
#include "zemlitra/model.hpp"

namespace zemlitra {

enum class Theme : std::uint8_t { System, Light, Dark };

struct BrandKit {
    std::string name;
    Style style;
    std::optional<Bytes> logo_png;
    friend bool operator==(const BrandKit&, const BrandKit&) = default;
};

struct Library {
    std::uint32_t schema = 0;
    std::optional<Lang> lang;
    std::vector<Design> codes;            // newest first
    std::optional<std::string> last_dir;  // raw path bytes, not necessarily UTF-8
    std::vector<BrandKit> kits;
    Theme theme = Theme::System;
    friend bool operator==(const Library&, const Library&) = default;
};

// The whole content of codes.json, or the error text of a last_dir that is
// not valid UTF-8.
Expected<std::string, std::string> serialize_library_pretty(const Library& library);

// Appends the compact change key of a design to `out`.
void serialize_design_compact(const Design& design, std::string& out);

// Reads a library file; the error text locates the fault.
Expected<Library, std::string> deserialize_library(std::string_view bytes);

}  // namespace zemlitra
