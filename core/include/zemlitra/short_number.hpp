#pragma once

// Floats written in the shortest decimal form that reads back as the same
// value, always without an exponent: "5", "0.90000004", "-12.5".

#include <string>

namespace zemlitra {

void append_short_float(std::string& out, float value);
void append_short_double(std::string& out, double value);

std::string short_float(float value);
std::string short_double(double value);

}  // namespace zemlitra
