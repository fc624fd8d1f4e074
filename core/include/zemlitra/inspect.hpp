#pragma once

// What a decoded QR text holds: its kind of content and the link warnings.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zemlitra/link_warnings.hpp"
#include "zemlitra/model.hpp"

namespace zemlitra {

struct Inspection {
    std::string text;  // exactly as given
    std::vector<UrlWarning> warnings;
    std::optional<Payload> payload;  // none only for a blank text
    friend bool operator==(const Inspection&, const Inspection&) = default;
};

Inspection inspect(std::string_view text);
// The content a text holds; none for a blank text, at worst Text otherwise.
std::optional<Payload> parse_payload_text(std::string_view text);

}  // namespace zemlitra
