#pragma once

// Reading contact cards and calendar events, which share the line format
// "NAME;PARAMS:value" with folded continuation lines.

#include <string_view>

#include "zemlitra/model.hpp"

namespace zemlitra {

Contact parse_contact(std::string_view text);
Event parse_event(std::string_view text);

}  // namespace zemlitra
