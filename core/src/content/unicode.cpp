/*
 * Decodes, checks, repairs, trims and compares UTF-8 text, and classifies its characters.
 * decode_utf8 is the base: it reads one scalar at a position, or reports a malformed sequence with
 * the number of bytes to skip, so that scans over broken text keep moving. White space and the
 * ASCII functions use fixed ranges and no locale, while full case mapping and character properties
 * come from ICU.
 */
#include "zemlitra/unicode.hpp"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace zemlitra {

namespace {

// A continuation_count of -1 marks a byte that cannot start a scalar.
struct LeadRule {
    int continuation_count;
    unsigned char second_min;
    unsigned char second_max;
};

// The well-formed UTF-8 table: the lead byte fixes the number of
// continuation bytes and the range allowed for the first of them.
LeadRule lead_rule(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF)
        return {1, 0x80, 0xBF};
    // A smaller second byte would be an overlong form of a scalar below 0x800. The 0x90 minimum
    // after 0xF0 does the same for scalars below 0x10000.
    if (lead == 0xE0)
        return {2, 0xA0, 0xBF};
    // A second byte from 0xA0 up would encode a surrogate, 0xD800 to 0xDFFF.
    if (lead == 0xED)
        return {2, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF)
        return {2, 0x80, 0xBF};
    if (lead == 0xF0)
        return {3, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3)
        return {3, 0x80, 0xBF};
    // Keeps the result at or below 0x10FFFF, the last scalar.
    if (lead == 0xF4)
        return {3, 0x80, 0x8F};
    // Continuation bytes, 0xC0 and 0xC1, which could only start overlong forms, and 0xF5 upwards.
    return {-1, 0, 0};
}

// Masks off the length marker, which leaves 5, 4 or 3 bits of the scalar.
char32_t lead_bits(unsigned char lead, int continuation_count) {
    switch (continuation_count) {
        case 1:
            return lead & 0x1F;
        case 2:
            return lead & 0x0F;
        default:
            return lead & 0x07;
    }
}

// ICU lengths are int32_t, so the text must be shorter than 2 GiB. Malformed bytes become U+FFFD.
icu::UnicodeString to_icu(std::string_view text) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string from_icu(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

// pos must be below text.size(). On malformed input the length covers just the bytes accepted so
// far, at least one, so the next call starts at the offending byte: in E2 82 41 it returns length
// 2 and 'A' is still read.
DecodedScalar decode_utf8(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80)
        return {lead, 1, true};
    const LeadRule rule = lead_rule(lead);
    if (rule.continuation_count < 0)
        return {kReplacementCharacter, 1, false};

    char32_t scalar = lead_bits(lead, rule.continuation_count);
    for (int i = 1; i <= rule.continuation_count; ++i) {
        const std::size_t at = pos + static_cast<std::size_t>(i);
        if (at >= text.size())
            return {kReplacementCharacter, static_cast<std::size_t>(i), false};
        const auto byte = static_cast<unsigned char>(text[at]);
        const unsigned char min = i == 1 ? rule.second_min : 0x80;
        const unsigned char max = i == 1 ? rule.second_max : 0xBF;
        if (byte < min || byte > max) {
            return {kReplacementCharacter, static_cast<std::size_t>(i), false};
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        scalar = (scalar << 6) | (byte & 0x3F);
    }
    return {scalar, static_cast<std::size_t>(rule.continuation_count) + 1, true};
}

void append_utf8(std::string& out, char32_t scalar) {
    // Surrogates and values past the last scalar have no UTF-8 form, so replacing them keeps the
    // output well-formed.
    if (scalar > 0x10FFFF || (scalar >= 0xD800 && scalar <= 0xDFFF))
        scalar = kReplacementCharacter;
    if (scalar < 0x80) {
        out.push_back(static_cast<char>(scalar));
    } else if (scalar < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (scalar >> 6)));
        out.push_back(static_cast<char>(0x80 | (scalar & 0x3F)));
    } else if (scalar < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (scalar >> 12)));
        out.push_back(static_cast<char>(0x80 | ((scalar >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (scalar & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (scalar >> 18)));
        out.push_back(static_cast<char>(0x80 | ((scalar >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((scalar >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (scalar & 0x3F)));
    }
}

bool is_valid_utf8(std::string_view text) {
    bool valid = true;
    for_each_scalar(text, [&](const DecodedScalar& d, std::size_t) { valid = valid && d.valid; });
    return valid;
}

std::string to_valid_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for_each_scalar(text, [&](const DecodedScalar& d, std::size_t pos) {
        if (d.valid) {
            // Well-formed bytes are copied unchanged. A malformed sequence becomes one three-byte
            // U+FFFD, so the result can outgrow the reserved size.
            out.append(text.substr(pos, d.length));
        } else {
            append_utf8(out, kReplacementCharacter);
        }
    });
    return out;
}

// A malformed sequence counts as well, once for each time the decoder reports one.
std::size_t count_scalars(std::string_view text) {
    std::size_t count = 0;
    for_each_scalar(text, [&](const DecodedScalar&, std::size_t) { ++count; });
    return count;
}

// Returns a view into the text, so it must not outlive it. A text with fewer scalars comes back
// whole.
std::string_view prefix_scalars(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t n = 0; n < count && pos < text.size(); ++n)
        pos += decode_utf8(text, pos).length;
    return text.substr(0, pos);
}

// The characters with the Unicode White_Space property; the zero width space U+200B is not among
// them.
bool is_white_space(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

bool contains_white_space(std::string_view text) {
    bool found = false;
    for_each_scalar(text, [&](const DecodedScalar& d, std::size_t) {
        found = found || (d.valid && is_white_space(d.scalar));
    });
    return found;
}

namespace {

// The scalar must end exactly at `end`. In 20 80 the stray byte leads back to the space, which is
// one byte long and stops short, so nothing is trimmed.
bool is_white_space_at(std::string_view text, std::size_t pos, std::size_t end) {
    const DecodedScalar d = decode_utf8(text, pos);
    return d.valid && pos + d.length == end && is_white_space(d.scalar);
}

// Start of the scalar that ends at `end`: every byte that is not a
// continuation byte starts one, and a valid scalar is at most four bytes.
std::size_t last_scalar_start(std::string_view text, std::size_t begin, std::size_t end) {
    // Needs end > begin, or the subtraction would step out of the range.
    std::size_t pos = end - 1;
    while (pos > begin && end - pos < 4 && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80)
        --pos;
    return pos;
}

}  // namespace

// Scans inwards from both ends, so a long text costs only its white space.
std::string_view trim(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const DecodedScalar d = decode_utf8(text, begin);
        // Malformed bytes are not white space, so they stop the trimming and stay in the result.
        if (!d.valid || !is_white_space(d.scalar))
            break;
        begin += d.length;
    }
    std::size_t end = text.size();
    while (end > begin) {
        const std::size_t start = last_scalar_start(text, begin, end);
        if (!is_white_space_at(text, start, end))
            break;
        end = start;
    }
    if (begin == end)
        return text.substr(0, 0);
    return text.substr(begin, end - begin);
}

bool is_blank(std::string_view text) {
    return trim(text).empty();
}

// Bytes of multi-byte characters lie outside A to Z and pass unchanged, so this can run over UTF-8
// byte by byte.
char ascii_lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string ascii_lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = ascii_lower(c);
    return out;
}

std::string ascii_upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

// Ignores case for ASCII letters only; other characters must match byte for byte.
bool ascii_equal_ci(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ascii_lower(a[i]) != ascii_lower(b[i]))
            return false;
    }
    return true;
}

bool starts_with_ascii_ci(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && ascii_equal_ci(text.substr(0, prefix.size()), prefix);
}

bool is_ascii_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_ascii_alpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The root locale keeps the result independent of the user's language: "I" becomes "i" even on a
// Turkish system.
std::string unicode_lower(std::string_view text) {
    icu::UnicodeString s = to_icu(text);
    s.toLower(icu::Locale::getRoot());
    return from_icu(s);
}

// The length can change, since "ß" becomes "SS".
std::string unicode_upper(std::string_view text) {
    icu::UnicodeString s = to_icu(text);
    s.toUpper(icu::Locale::getRoot());
    return from_icu(s);
}

bool is_alphabetic(char32_t scalar) {
    return u_hasBinaryProperty(static_cast<UChar32>(scalar), UCHAR_ALPHABETIC) != 0;
}

// Wider than the decimal digits: a Roman numeral character and "½" count too.
bool is_numeric(char32_t scalar) {
    const auto category = u_charType(static_cast<UChar32>(scalar));
    return category == U_DECIMAL_DIGIT_NUMBER || category == U_LETTER_NUMBER ||
           category == U_OTHER_NUMBER;
}

bool is_default_ignorable(char32_t scalar) {
    return u_hasBinaryProperty(static_cast<UChar32>(scalar), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) !=
           0;
}

bool is_alphanumeric(const DecodedScalar& decoded) {
    return decoded.valid && (is_alphabetic(decoded.scalar) || is_numeric(decoded.scalar));
}

}  // namespace zemlitra
