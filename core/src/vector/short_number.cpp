/*
 * Writes a float or double as the shortest plain decimal that reads back as the same value,
 * without an exponent. std::to_chars supplies the shortest digits in scientific form, and
 * append_plain_decimal then places the point.
 */
#include "zemlitra/short_number.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace zemlitra {

namespace {

// Rewrites the shortest scientific form "-d.ddde+XX" as plain decimal.
void append_plain_decimal(std::string& out, std::string_view scientific) {
    if (scientific.starts_with('-')) {
        out += '-';
        scientific.remove_prefix(1);
    }
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (const char c : scientific.substr(0, e)) {
        if (c != '.')
            digits += c;
    }
    const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());
    const int point = exponent + 1;  // digits before the decimal point
    // For 0.05 the input is "5e-02": point is -1, so one zero goes between "0." and the digit.
    if (point <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-point), '0');
        out += digits;
    } else if (static_cast<std::size_t>(point) >= digits.size()) {
        // 1500 arrives as "1.5e+03": the digits "15" are padded to four places. Zero, "0e+00",
        // stays "0".
        out += digits;
        out.append(static_cast<std::size_t>(point) - digits.size(), '0');
    } else {
        // 12.5 arrives as "1.25e+01", so the point goes after two digits.
        out.append(digits, 0, static_cast<std::size_t>(point));
        out += '.';
        out.append(digits, static_cast<std::size_t>(point));
    }
}

template <class Float>
std::string short_text(Float value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific);
    const std::string_view text(buffer.data(), result.ptr);
    // These texts have no exponent to rewrite, so they must leave before the conversion.
    if (!std::isfinite(value))
        return std::string(text);  // "inf", "-inf" or "nan"
    std::string out;
    append_plain_decimal(out, text);
    return out;
}

}  // namespace

std::string short_float(float value) {
    return short_text(value);
}

std::string short_double(double value) {
    return short_text(value);
}

}  // namespace zemlitra
