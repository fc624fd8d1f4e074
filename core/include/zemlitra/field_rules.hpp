#pragma once

// What is acceptable in each kind of field, and the canonical form that goes
// into a QR text. Pure functions; failures are results.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "zemlitra/expected.hpp"
#include "zemlitra/model.hpp"

namespace zemlitra {

struct Date {
    std::int32_t year;
    std::uint32_t month;
    std::uint32_t day;
    friend auto operator<=>(const Date&, const Date&) = default;
};

struct TimeOfDay {
    std::uint32_t hour;
    std::uint32_t minute;
    friend auto operator<=>(const TimeOfDay&, const TimeOfDay&) = default;
};

// Returns Empty or BadUrl on failure.
Expected<std::string, PayloadError> normalize_url(std::string_view text);
bool is_valid_email(std::string_view text);
// Returns BadPhone on failure.
Expected<std::string, PayloadError> normalize_phone(std::string_view text);
std::optional<std::string> normalize_payment_handle(PaymentApp app, std::string_view text);
std::optional<std::string> normalize_amount(std::string_view text);
std::string format_cents(std::uint64_t cents);

std::optional<Date> parse_date(std::string_view text);
std::optional<TimeOfDay> parse_time(std::string_view text);
std::uint32_t days_in_month(std::int32_t year, std::uint32_t month);
std::string format_ical_date(const Date& date);

std::string escape_wifi_field(std::string_view text);
std::string escape_trimmed_value(std::string_view text);
std::string escape_value(std::string_view text);
std::string percent_encode(std::string_view text);

}  // namespace zemlitra
