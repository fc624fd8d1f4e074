#pragma once

// Floats written in the shortest decimal form that reads back as the same
// value, always without an exponent: "5", "0.90000004", "-12.5".

#include <string>

namespace zemlitra {

std::string short_float(float value);
std::string short_double(double value);

}  // namespace zemlitra
