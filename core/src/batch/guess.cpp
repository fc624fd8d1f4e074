/*
 * Guesses what kind of content a row of plain text holds. guess_row_payload trims the text and
 * runs its tests in a fixed order where the first hit decides: raw payload, email, link, phone,
 * and otherwise plain text. The tests look only at the shape of the text, so a hit does not prove
 * that an address or number is valid.
 */
#include <algorithm>

#include "batch/records.hpp"
#include "zemlitra/batch_input.hpp"
#include "zemlitra/content_text.hpp"
#include "zemlitra/inspect.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace {

// A raw Wi-Fi, contact or event text, when writing it again gives the same.
std::optional<Payload> round_trip_payload(std::string_view t) {
    std::optional<Payload> payload = parse_payload_text(t);
    if (!payload)
        return std::nullopt;
    // A parsed form is kept only when encoding it gives back the input byte for byte; otherwise
    // guess_row_payload stores the trimmed text as Text, so nothing is lost.
    const auto encoded = encode_payload(*payload);
    if (!encoded || *encoded != t)
        return std::nullopt;
    return payload;
}

bool looks_like_email(std::string_view t) {
    const std::size_t at = t.find('@');
    return t.find(' ') == std::string_view::npos && at != std::string_view::npos && at > 0 &&
           t.find('.', at + 1) != std::string_view::npos;
}

bool looks_like_domain(std::string_view t) {
    if (t.find_first_of(" @") != std::string_view::npos || t.find('.') == std::string_view::npos)
        return false;
    // A host without a dot is its own last label.
    const std::string_view host = t.substr(0, t.find('/'));
    // "cafe.com/menu" passes with the label "com"; "555.123.4567" fails on "4567" and can still
    // become a phone number.
    return is_tld_label(host.substr(host.rfind('.') + 1));
}

bool looks_like_phone(std::string_view t) {
    const auto digits = std::count_if(t.begin(), t.end(), is_ascii_digit);
    return digits >= 7 && std::all_of(t.begin(), t.end(), [](char c) {
               return is_ascii_digit(c) ||
                      std::string_view(" +-().").find(c) != std::string_view::npos;
           });
}

}  // namespace

Payload guess_row_payload(std::string_view text) {
    const std::string_view t = trim(text);
    const std::string value(t);
    if (starts_raw_payload(t))
        return round_trip_payload(t).value_or(Text{value});
    if (looks_like_email(t))
        return Email{value, "", ""};
    if (starts_with_ascii_ci(t, "http://") || starts_with_ascii_ci(t, "https://") ||
        looks_like_domain(t)) {
        return Link{value};
    }
    if (looks_like_phone(t))
        return Phone{value};
    return Text{value};
}

std::optional<std::size_t> find_raw_payload_start(std::string_view text) {
    // Tries every byte offset from the left, so the earliest match wins; an empty text gives none.
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (starts_raw_payload(text.substr(pos)))
            return pos;
    }
    return std::nullopt;
}

bool is_tld_label(std::string_view text) {
    return text.size() >= 2 && std::all_of(text.begin(), text.end(), is_ascii_alpha);
}

}  // namespace zemlitra
