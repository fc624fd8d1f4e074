#pragma once

// UTF-8 iteration and the few Unicode properties the engine needs. Texts are
// byte strings that are expected to hold UTF-8; every function here accepts
// any bytes and reads each invalid sequence as one U+FFFD.

#include <cstddef>
#include <string>
#include <string_view>

namespace zemlitra {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

struct DecodedScalar {
    char32_t scalar;     // U+FFFD for an invalid sequence
    std::size_t length;  // bytes consumed, at least 1
    bool valid;
};

// Decodes the scalar value that starts at byte `pos` (pos < text.size()).
// An invalid sequence consumes its maximal valid prefix, at least one byte.
DecodedScalar decode_utf8(std::string_view text, std::size_t pos);

// Calls visit(DecodedScalar, byte position) for every scalar in order.
template <class Visit>
void for_each_scalar(std::string_view text, Visit&& visit) {
    for (std::size_t pos = 0; pos < text.size();) {
        const DecodedScalar decoded = decode_utf8(text, pos);
        visit(decoded, pos);
        pos += decoded.length;
    }
}

void append_utf8(std::string& out, char32_t scalar);
bool is_valid_utf8(std::string_view text);
// The text with every invalid sequence replaced by U+FFFD.
std::string to_valid_utf8(std::string_view text);
// Number of scalar values (each invalid sequence counts as one).
std::size_t count_scalars(std::string_view text);
// The longest prefix holding at most `count` scalar values.
std::string_view prefix_scalars(std::string_view text, std::size_t count);

// The Unicode White_Space set.
bool is_white_space(char32_t scalar);
bool contains_white_space(std::string_view text);
// Removes white space at both ends.
std::string_view trim(std::string_view text);
bool is_blank(std::string_view text);

// ASCII-only helpers.
char ascii_lower(char c);
std::string ascii_lower(std::string_view text);
std::string ascii_upper(std::string_view text);
bool starts_with_ascii_ci(std::string_view text, std::string_view prefix);
bool ascii_equal_ci(std::string_view a, std::string_view b);
bool is_ascii_digit(char c);
bool is_ascii_alpha(char c);

// Full Unicode case mapping (root locale).
std::string unicode_lower(std::string_view text);
std::string unicode_upper(std::string_view text);

// Unicode Alphabetic property; Numeric means general category Nd, Nl or No.
bool is_alphabetic(char32_t scalar);
bool is_numeric(char32_t scalar);
// Unicode Default_Ignorable_Code_Point: shown as nothing (joiners, variation
// selectors, the byte-order mark...).
bool is_default_ignorable(char32_t scalar);
// A valid scalar that is alphabetic or numeric.
bool is_alphanumeric(const DecodedScalar& decoded);

}  // namespace zemlitra
