#pragma once

// Reading contact cards and calendar events, which share the line format
// "NAME;PARAMS:value" with folded continuation lines.

#include <string>
#include <string_view>
#include <vector>

#include "zemlitra/model.hpp"

namespace zemlitra {

struct ContentProperty {
    std::string name;   // upper-cased, without parameters
    std::string value;  // unescaped
};

std::vector<ContentProperty> parse_content_lines(std::string_view text);
Contact parse_contact(std::string_view text);
Event parse_event(std::string_view text);

}  // namespace zemlitra
