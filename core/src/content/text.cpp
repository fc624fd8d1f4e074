/*
 * Turns a payload into the text that represents it: a link, a WIFI string, a vCard, a calendar
 * event, a mailto, tel or SMSTO text, a map search or a payment link. encode_payload dispatches on
 * the variant to one encoder per alternative. An encoder returns the first error it meets, so a
 * caller gets either a complete text or an error, not a partial text. The size limit is applied
 * once, to the finished text.
 */
#include "zemlitra/content_text.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <tuple>

#include "zemlitra/field_rules.hpp"
#include "zemlitra/services.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace {

using TextResult = Expected<std::string, PayloadError>;

constexpr std::string_view kCrlf = "\r\n";

std::string_view wifi_security_word(WifiSecurity security) {
    switch (security) {
        case WifiSecurity::Wpa:
            return "WPA";
        case WifiSecurity::Wep:
            return "WEP";
        case WifiSecurity::Open:
            return "nopass";
    }
    return "";
}

// The network name is tested for blankness but passed on untrimmed, since spaces may belong to it.
TextResult encode_wifi(const Wifi& p) {
    if (is_blank(p.ssid))
        return unexpected(PayloadError::Empty);
    // Counts scalars, not bytes: four two-byte letters are 4 and are refused, though they fill 8
    // bytes.
    if (p.security == WifiSecurity::Wpa && count_scalars(p.password) < 8) {
        return unexpected(PayloadError::WifiPasswordTooShort);
    }
    // WEP keys are 5 or 13 raw bytes, or the same keys as 10 or 26 hexadecimal digits, so bytes
    // are what counts here.
    if (p.security == WifiSecurity::Wep) {
        const std::size_t bytes = p.password.size();
        if (bytes != 5 && bytes != 10 && bytes != 13 && bytes != 26) {
            return unexpected(PayloadError::WepKeyLength);
        }
    }
    std::string text =
        fmt::format("WIFI:T:{};S:{};", wifi_security_word(p.security), escape_wifi_field(p.ssid));
    // A password left in the record of an open network is not written.
    if (p.security != WifiSecurity::Open) {
        text += fmt::format("P:{};", escape_wifi_field(p.password));
    }
    if (p.hidden)
        text += "H:true;";
    // The fields end in a semicolon each and this one closes the whole, as in
    // "WIFI:T:WPA;S:home;P:password;;".
    text += ";";
    return text;
}

// Writes the value as it is, so callers must escape it first; a raw line break would start a new
// property.
void append_line(std::string& out, std::string_view property, std::string_view value) {
    out += fmt::format("{}:{}", property, value);
    out += kCrlf;
}

// A name, organization, phone or email is required. A card with just a title, website, address or
// note counts as empty.
TextResult encode_contact(const Contact& p) {
    const std::string_view name = trim(p.name);
    const std::string_view org = trim(p.org);
    const std::string_view email = trim(p.email);
    if (name.empty() && org.empty() && trim(p.phone).empty() && email.empty()) {
        return unexpected(PayloadError::Empty);
    }
    if (!email.empty() && !is_valid_email(email))
        return unexpected(PayloadError::BadEmail);

    std::string text = "BEGIN:VCARD\r\nVERSION:3.0\r\n";
    std::string_view given = name;
    std::string_view family;
    // The last space splits the name: "Ana Maria Silva" gives the family name "Silva" and the
    // given name "Ana Maria". A single word is all given name.
    if (const std::size_t space = name.rfind(' '); space != std::string_view::npos) {
        given = name.substr(0, space);
        family = name.substr(space + 1);
    }
    // The semicolons separate components and must stay bare, so each part is escaped before it is
    // put in.
    text += fmt::format("N:{};{};;;", escape_value(family), escape_value(given));
    text += kCrlf;
    // vCard 3.0 requires FN, so the organization stands in for a missing name. With just a phone
    // or email the value is empty.
    append_line(text, "FN", escape_value(name.empty() ? org : name));

    // The views point into the payload, which outlives the loop. The order here is the order of
    // the output.
    const std::pair<std::string_view, std::string_view> optional_lines[] = {
        {"ORG", org}, {"TITLE", trim(p.title)}, {"TEL;TYPE=CELL", trim(p.phone)}, {"EMAIL", email}};
    for (const auto& [property, value] : optional_lines) {
        if (!value.empty())
            append_line(text, property, escape_value(value));
    }
    // A website that cannot be normalized fails the whole card instead of being dropped.
    if (!is_blank(p.website)) {
        const TextResult url = normalize_url(p.website);
        if (!url)
            return unexpected(PayloadError::BadUrl);
        append_line(text, "URL", escape_value(*url));
    }
    if (const std::string_view address = trim(p.address); !address.empty()) {
        // The address is one free text, so all of it goes into the third component, the street.
        text += fmt::format("ADR:;;{};;;;", escape_value(address));
        text += kCrlf;
    }
    if (const std::string_view note = trim(p.note); !note.empty()) {
        append_line(text, "NOTE", escape_value(note));
    }
    text += "END:VCARD";
    return text;
}

TextResult encode_email(const Email& p) {
    if (!is_valid_email(p.to))
        return unexpected(PayloadError::BadEmail);
    std::string text = fmt::format("mailto:{}", trim(p.to));
    // The first parameter takes '?' and a later one '&', so a body without a subject still starts
    // with '?'.
    char separator = '?';
    if (!p.subject.empty()) {
        text += fmt::format("{}subject={}", separator, percent_encode(p.subject));
        separator = '&';
    }
    if (!p.body.empty())
        text += fmt::format("{}body={}", separator, percent_encode(p.body));
    return text;
}

TextResult encode_phone(const Phone& p) {
    const TextResult number = normalize_phone(p.number);
    if (!number)
        return number;
    return "tel:" + *number;
}

// The message follows the second colon exactly as typed, without escaping; an empty one drops that
// colon too.
TextResult encode_sms(const Sms& p) {
    const TextResult number = normalize_phone(p.number);
    if (!number)
        return number;
    if (p.message.empty())
        return "SMSTO:" + *number;
    return fmt::format("SMSTO:{}:{}", *number, p.message);
}

// Blank text is refused, but other text keeps its outer white space.
TextResult encode_text(const Text& p) {
    if (is_blank(p.text))
        return unexpected(PayloadError::Empty);
    return p.text;
}

// Expects a valid date. 28 February gives the 29th in a leap year and 1 March otherwise; 31
// December rolls into the next year.
Date day_after(const Date& date) {
    if (date.day < days_in_month(date.year, date.month)) {
        return {date.year, date.month, date.day + 1};
    }
    if (date.month < 12)
        return {date.year, date.month + 1, 1};
    return {date.year + 1, 1, 1};
}

// One hour after the start within the same day; 23:59 from 23:00 on.
TimeOfDay default_end_time(const TimeOfDay& start) {
    if (start.hour >= 23)
        return {23, 59};
    return {start.hour + 1, start.minute};
}

// Without a start time this is an all-day event, and an end time given alone is ignored.
TextResult encode_event(const Event& p) {
    if (is_blank(p.title) || is_blank(p.start_date))
        return unexpected(PayloadError::Empty);
    const std::optional<Date> start_date = parse_date(p.start_date);
    if (!start_date)
        return unexpected(PayloadError::BadDate);
    // A missing end date means that the event ends on the day it starts.
    std::optional<Date> end_date = start_date;
    if (!is_blank(p.end_date)) {
        end_date = parse_date(p.end_date);
        if (!end_date)
            return unexpected(PayloadError::BadDate);
    }

    std::string text = "BEGIN:VEVENT\r\n";
    append_line(text, "SUMMARY", escape_trimmed_value(p.title));
    if (!is_blank(p.start_time)) {
        const std::optional<TimeOfDay> start_time = parse_time(p.start_time);
        if (!start_time)
            return unexpected(PayloadError::BadTime);
        // The default clock time applies to the end date, even when that is a later day: from
        // 10:30 it is 11:30.
        std::optional<TimeOfDay> end_time = default_end_time(*start_time);
        if (!is_blank(p.end_time)) {
            end_time = parse_time(p.end_time);
            if (!end_time)
                return unexpected(PayloadError::BadTime);
        }
        // Compares dates first and times only when the dates are equal. An end equal to the start
        // passes, which the default end needs for a start at 23:59.
        if (std::tie(*end_date, *end_time) < std::tie(*start_date, *start_time)) {
            return unexpected(PayloadError::EndBeforeStart);
        }
        // No zone and no trailing Z, so the time is read as local time wherever the event is
        // opened.
        text += fmt::format("DTSTART:{}T{:02}{:02}00", format_ical_date(*start_date),
                            start_time->hour, start_time->minute);
        text += kCrlf;
        text += fmt::format("DTEND:{}T{:02}{:02}00", format_ical_date(*end_date), end_time->hour,
                            end_time->minute);
        text += kCrlf;
    } else {
        if (*end_date < *start_date)
            return unexpected(PayloadError::EndBeforeStart);
        append_line(text, "DTSTART;VALUE=DATE", format_ical_date(*start_date));
        // The end of an all-day event is exclusive in iCalendar, so a one-day event on 31 December
        // ends on 1 January.
        append_line(text, "DTEND;VALUE=DATE", format_ical_date(day_after(*end_date)));
    }
    if (!is_blank(p.location))
        append_line(text, "LOCATION", escape_trimmed_value(p.location));
    if (!is_blank(p.note))
        append_line(text, "DESCRIPTION", escape_trimmed_value(p.note));
    text += "END:VEVENT";
    return text;
}

// The whole text must be a decimal floating-point number: optional sign,
// digits with an optional point, optional exponent.
std::optional<double> parse_decimal(std::string_view text) {
    // from_chars does not accept a plus sign, so the sign is taken off here. The next check then
    // refuses a second sign and words such as "inf" or "nan", which from_chars would read.
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    if (text.empty() || !(is_ascii_digit(text.front()) || text.front() == '.'))
        return std::nullopt;
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // Stopping before the end means trailing characters, as in "12x". Out of range is let through
    // because the text is still a well-formed number.
    if (ptr != end || (ec != std::errc() && ec != std::errc::result_out_of_range)) {
        return std::nullopt;
    }
    // from_chars leaves value untouched in this case, so strtod supplies it: 1e999 becomes
    // infinity, which the range checks of encode_location refuse, and 1e-999 becomes about zero.
    if (ec == std::errc::result_out_of_range)
        value = std::strtod(std::string(text).c_str(), nullptr);
    return negative ? -value : value;
}

// Coordinates win over the address. If just one of them is filled in, the empty one fails to parse
// and gives BadLocation, with no fallback to the address.
TextResult encode_location(const Location& p) {
    const std::string_view lat = trim(p.lat);
    const std::string_view lng = trim(p.lng);
    std::string query;
    if (!lat.empty() || !lng.empty()) {
        const std::optional<double> lat_value = parse_decimal(lat);
        const std::optional<double> lng_value = parse_decimal(lng);
        // Written as "not within" so that a NaN would be refused as well. The limits themselves
        // are allowed.
        if (!lat_value || !lng_value || !(std::fabs(*lat_value) <= 90.0) ||
            !(std::fabs(*lng_value) <= 180.0)) {
            return unexpected(PayloadError::BadLocation);
        }
        // Uses the typed digits rather than the parsed numbers, so no precision is lost or added.
        query = fmt::format("{},{}", lat, lng);
    } else {
        const std::string_view address = trim(p.address);
        if (address.empty())
            return unexpected(PayloadError::Empty);
        query = address;
    }
    return fmt::format("{}?api=1&query={}", MAP_SEARCH_BASE, percent_encode(query));
}

TextResult encode_payment(const Payment& p) {
    if (is_blank(p.handle))
        return unexpected(PayloadError::Empty);
    const std::optional<std::string> handle = normalize_payment_handle(p.app, p.handle);
    if (!handle)
        return unexpected(PayloadError::BadHandle);
    std::optional<std::string> amount;
    // Venmo links carry no amount here, so whatever stands in the field is ignored, even if it is
    // not a number.
    if (p.app != PaymentApp::Venmo && !is_blank(p.amount)) {
        amount = normalize_amount(p.amount);
        if (!amount)
            return unexpected(PayloadError::BadAmount);
    }
    std::string text;
    switch (p.app) {
        case PaymentApp::PayPal:
            text = fmt::format("https://{}/{}", PAYPAL_LINK_HOST, *handle);
            break;
        case PaymentApp::Venmo:
            text = fmt::format("https://{}/u/{}", VENMO_HOST, *handle);
            break;
        case PaymentApp::CashApp:
            text = fmt::format("https://{}/${}", CASH_APP_HOST, *handle);
            break;
    }
    if (amount)
        text += "/" + *amount;
    return text;
}

// Gives std::visit one overload per alternative; one without an encoder would not compile.
struct EncodeKind {
    TextResult operator()(const Link& p) const { return normalize_url(p.url); }
    TextResult operator()(const Review& p) const { return normalize_url(p.url); }
    TextResult operator()(const Wifi& p) const { return encode_wifi(p); }
    TextResult operator()(const Contact& p) const { return encode_contact(p); }
    TextResult operator()(const Email& p) const { return encode_email(p); }
    TextResult operator()(const Phone& p) const { return encode_phone(p); }
    TextResult operator()(const Sms& p) const { return encode_sms(p); }
    TextResult operator()(const Text& p) const { return encode_text(p); }
    TextResult operator()(const Event& p) const { return encode_event(p); }
    TextResult operator()(const Location& p) const { return encode_location(p); }
    TextResult operator()(const Payment& p) const { return encode_payment(p); }
};

}  // namespace

Expected<std::string, PayloadError> encode_payload(const Payload& payload) {
    TextResult text = std::visit(EncodeKind{}, payload);
    // Measured in bytes after escaping and percent-encoding, so a short input can still be too
    // long. Exactly MAX_PAYLOAD_BYTES passes.
    if (text && text->size() > MAX_PAYLOAD_BYTES)
        return unexpected(PayloadError::TooLong);
    return text;
}

}  // namespace zemlitra
