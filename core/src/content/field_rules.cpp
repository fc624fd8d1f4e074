/*
 * Checks what a user typed into a field and brings it to one fixed form, and escapes text for the
 * formats it is placed in. The normalize and parse functions trim their input first and report
 * unusable text through an empty optional or a PayloadError, so a returned value has passed all
 * their checks. The escape functions and percent_encode accept any text and cannot refuse it. The
 * functions share no state and can be called in any order.
 */
#include "zemlitra/field_rules.hpp"

#include <fmt/format.h>

#include <array>

#include "zemlitra/services.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace {

// Decimal digits with an optional leading "+"; large values saturate.
std::optional<std::uint64_t> parse_plus_digits(std::string_view text) {
    if (text.starts_with('+'))
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (!is_ascii_digit(c))
            return std::nullopt;
        // Past 100'000'000'000 the value stops growing, so it cannot wrap round to a small number
        // that would pass a caller's range check. The remaining characters are still checked to be
        // digits.
        value = value > 100'000'000'000ULL ? value : value * 10 + static_cast<unsigned>(c - '0');
    }
    return value;
}

// The text between the second and the third "/", after its last "@" and
// before its first ":".
std::string_view url_host(std::string_view url) {
    std::size_t slash = url.find('/');
    if (slash != std::string_view::npos)
        slash = url.find('/', slash + 1);
    if (slash == std::string_view::npos)
        return {};
    std::string_view host = url.substr(slash + 1);
    host = host.substr(0, host.find('/'));
    if (const std::size_t at = host.rfind('@'); at != std::string_view::npos) {
        host.remove_prefix(at + 1);
    }
    return host.substr(0, host.find(':'));
}

bool is_handle_char(char c) {
    return is_ascii_digit(c) || is_ascii_alpha(c) || c == '-' || c == '_';
}

}  // namespace

Expected<std::string, PayloadError> normalize_url(std::string_view text) {
    const std::string_view t = trim(text);
    if (t.empty())
        return unexpected(PayloadError::Empty);
    if (contains_white_space(t))
        return unexpected(PayloadError::BadUrl);

    // The lower-case copy serves only the scheme tests; the result keeps the case that was typed,
    // since paths can depend on it.
    const std::string lower = ascii_lower(t);
    std::string url;
    if (lower.starts_with("http://") || lower.starts_with("https://")) {
        url = t;
    } else if (lower.find("://") != std::string::npos || lower.starts_with("javascript:") ||
               lower.starts_with("data:")) {
        return unexpected(PayloadError::BadUrl);
    } else {
        url = fmt::format("https://{}", t);
    }

    const std::string_view host = url_host(url);
    if (host.empty() || host.find('.') == std::string_view::npos || host.starts_with('.') ||
        host.ends_with('.')) {
        return unexpected(PayloadError::BadUrl);
    }
    return url;
}

bool is_valid_email(std::string_view text) {
    const std::string_view t = trim(text);
    // The first "@" splits the text, and at least one character must stand before it. The domain
    // needs a dot that is neither its first nor its last character.
    const std::size_t at = t.find('@');
    if (at == std::string_view::npos || at == 0)
        return false;
    const std::string_view domain = t.substr(at + 1);
    return domain.find('.') != std::string_view::npos && !domain.starts_with('.') &&
           !t.ends_with('.') && !contains_white_space(t);
}

Expected<std::string, PayloadError> normalize_phone(std::string_view text) {
    const std::string_view t = trim(text);
    std::string kept;
    // Digits are counted apart from the kept text so that a leading "+" does not count: "+12" is
    // refused, while "+1 (555) 010" becomes "+1555010".
    std::size_t digits = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (is_ascii_digit(c)) {
            kept.push_back(c);
            // A "+" is accepted only as the first character after trimming; further on it makes
            // the whole number invalid.
            ++digits;
        } else if (c == '+' && i == 0) {
            kept.push_back(c);
        } else if (c != ' ' && c != '(' && c != ')' && c != '-' && c != '.') {
            return unexpected(PayloadError::BadPhone);
        }
    }
    if (digits < 3)
        return unexpected(PayloadError::BadPhone);
    return kept;
}

std::optional<std::string> normalize_payment_handle(PaymentApp app, std::string_view text) {
    std::string_view rest = trim(text);
    const std::array<std::string, 9> prefixes = {
        "https://",
        "http://",
        "www.",
        fmt::format("{}/", PAYPAL_LINK_HOST),
        fmt::format("{}/paypalme/", PAYPAL_SITE_HOST),
        fmt::format("{}/u/", VENMO_HOST),
        fmt::format("{}/", VENMO_HOST),
        fmt::format("{}/", CASH_APP_HOST),
        fmt::format("{}/u/", VENMO_ACCOUNT_HOST),
    };
    for (const std::string& prefix : prefixes) {
        if (starts_with_ascii_ci(rest, prefix))
            rest.remove_prefix(prefix.size());
    }
    while (!rest.empty() && (rest.front() == '@' || rest.front() == '$'))
        rest.remove_prefix(1);
    while (rest.ends_with('/'))
        rest.remove_suffix(1);

    // The app decides only the greatest length; the links of every app are accepted for any of
    // them.
    const std::size_t max_length = app == PaymentApp::Venmo ? 30 : 20;
    const std::size_t length = count_scalars(rest);
    if (length < 1 || length > max_length)
        return std::nullopt;
    // The length above counts characters rather than bytes, but this test then lets through only
    // ASCII letters, digits, "-" and "_". A slash left from a longer path is therefore refused.
    for (const char c : rest) {
        if (!is_handle_char(c))
            return std::nullopt;
    }
    return std::string(rest);
}

std::optional<std::string> normalize_amount(std::string_view text) {
    std::string_view t = trim(text);
    while (t.starts_with('$'))
        t.remove_prefix(1);
    std::string digits;
    for (const char c : t) {
        if (c != ',')
            digits.push_back(c);
    }
    if (digits.empty())
        return std::nullopt;
    for (const char c : digits) {
        if (!is_ascii_digit(c) && c != '.')
            return std::nullopt;
    }

    // Without a dot, find gives npos and the whole text becomes the whole part. One side may be
    // empty, so ".5" gives "0.50" and "5." gives "5.00", but a lone "." is refused.
    const std::size_t dot = digits.find('.');
    const std::string whole = digits.substr(0, dot);
    const std::string fraction = dot == std::string::npos ? "" : digits.substr(dot + 1);
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    // The search for a second dot catches what the length test lets by, such as "1.2." with the
    // fraction "2.".
    if (fraction.size() > 2 || fraction.find('.') != std::string::npos)
        return std::nullopt;
    // Seven digits keep the sum at or below 999,999,999 cents. Leading zeros count towards the
    // seven.
    if (whole.size() > 7)
        return std::nullopt;

    std::uint64_t cents = 0;
    for (const char c : whole)
        cents = cents * 10 + static_cast<unsigned>(c - '0');
    // Padding makes "5" mean fifty cents: "$1,234.5" gives 1234 and "50", so 123450 cents and the
    // text "1234.50".
    std::string padded = fraction;
    padded.resize(2, '0');
    cents = cents * 100 + static_cast<unsigned>(padded[0] - '0') * 10 +
            static_cast<unsigned>(padded[1] - '0');
    if (cents == 0)
        return std::nullopt;
    return format_cents(cents);
}

std::string format_cents(std::uint64_t cents) {
    // The cents always take two digits, so 5 gives "0.05".
    return fmt::format("{}.{:02}", cents / 100, cents % 100);
}

std::uint32_t days_in_month(std::int32_t year, std::uint32_t month) {
    static constexpr std::array<std::uint32_t, 12> kDays = {31, 28, 31, 30, 31, 30,
                                                            31, 31, 30, 31, 30, 31};
    // A century is a leap year only when 400 divides it: 2000 has a 29 February, 1900 does not. A
    // month outside 1 to 12 yields 0 days instead of reading past the table.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (month == 2 && leap)
        return 29;
    return month >= 1 && month <= 12 ? kDays[month - 1] : 0;
}

std::optional<Date> parse_date(std::string_view text) {
    std::string t(trim(text));
    for (char& c : t) {
        if (c == '/')
            c = '-';
    }
    std::array<std::uint64_t, 3> parts{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t end = t.find('-', start);
        // The first two parts must be followed by a "-" and the third must not, so both "2025-3"
        // and "2025-3-1-2" are refused.
        if ((i < 2) == (end == std::string::npos))
            return std::nullopt;
        const auto value = parse_plus_digits(std::string_view(t).substr(start, end - start));
        if (!value)
            return std::nullopt;
        parts[i] = *value;
        // After the third part end is npos and this wraps to 0, but the loop is over and start is
        // not read again.
        start = end + 1;
    }
    const auto [year, month, day] = parts;
    // The ranges are tested on the 64-bit values, before the casts below could cut a huge number
    // down to a valid one.
    if (year < 1900 || year > 2200 || month < 1 || month > 12)
        return std::nullopt;
    const auto signed_year = static_cast<std::int32_t>(year);
    const auto month32 = static_cast<std::uint32_t>(month);
    if (day < 1 || day > days_in_month(signed_year, month32))
        return std::nullopt;
    return Date{signed_year, month32, static_cast<std::uint32_t>(day)};
}

std::optional<TimeOfDay> parse_time(std::string_view text) {
    std::string lowered = ascii_lower(trim(text));
    // A view into lowered, which must therefore stay unchanged until the end of the function.
    std::string_view rest = lowered;
    std::optional<bool> pm;  // set for a 12-hour time
    if (rest.size() >= 2 && (rest.ends_with("pm") || rest.ends_with("am"))) {
        pm = rest.ends_with("pm");
        rest = trim(rest.substr(0, rest.size() - 2));
    }

    std::optional<std::uint64_t> hour;
    // The minute starts at 0 for times without a colon, so "9pm" means 21:00. With a colon both
    // sides must be numbers, and "9:" is refused.
    std::optional<std::uint64_t> minute = 0;
    if (const std::size_t colon = rest.find(':'); colon != std::string_view::npos) {
        hour = parse_plus_digits(trim(rest.substr(0, colon)));
        minute = parse_plus_digits(trim(rest.substr(colon + 1)));
    } else {
        hour = parse_plus_digits(rest);
    }
    if (!hour || !minute || *minute >= 60)
        return std::nullopt;

    if (!pm) {
        if (*hour >= 24)
            return std::nullopt;
        return TimeOfDay{static_cast<std::uint32_t>(*hour), static_cast<std::uint32_t>(*minute)};
    }
    if (*hour < 1 || *hour > 12)
        return std::nullopt;
    // The remainder turns 12 into 0 before the afternoon's 12 hours are added: 12 am gives 0, 12
    // pm gives 12 and 1 pm gives 13.
    const auto h = static_cast<std::uint32_t>(*hour % 12 + (*pm ? 12 : 0));
    return TimeOfDay{h, static_cast<std::uint32_t>(*minute)};
}

std::string format_ical_date(const Date& date) {
    return fmt::format("{:04}{:02}{:02}", date.year, date.month, date.day);
}

std::string escape_wifi_field(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Only these five characters get a backslash; line breaks pass through unchanged, unlike
        // in escape_value.
        if (c == '\\' || c == ';' || c == ',' || c == '"' || c == ':')
            out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

std::string escape_value(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' || c == ';' || c == ',') {
            out.push_back('\\');
            out.push_back(c);
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out.append("\\n");
            ++i;
        } else if (c == '\n') {
            out.append("\\n");
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string escape_trimmed_value(std::string_view text) {
    return escape_value(trim(text));
}

std::string percent_encode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (is_ascii_alpha(c) || is_ascii_digit(c) || c == '-' || c == '.' || c == '_' ||
            c == '~') {
            out.push_back(c);
        } else {
            // Works byte by byte, so "é" in UTF-8 becomes "%C3%A9" and a space "%20". The cast
            // matters where char is signed, as bytes above 127 would otherwise be formatted as
            // negative numbers.
            out.append(fmt::format("%{:02X}", static_cast<unsigned char>(c)));
        }
    }
    return out;
}

}  // namespace zemlitra
