/*
 * Lets GoogleTest show payloads and results in readable form when an assertion fails. The PrintTo
 * overloads sit in the namespace of the types they print, where GoogleTest finds them by
 * argument-dependent lookup. value_or_error flattens a whole result into one string and leaves
 * values that are not text to GoogleTest's printer, which in turn uses such overloads.
 */
#pragma once

// Readable test failure output for payloads.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <type_traits>

#include "zemlitra/expected.hpp"
#include "zemlitra/model.hpp"

namespace zemlitra {

inline void PrintTo(const Link& p, std::ostream* os) {
    *os << "Link{" << p.url << "}";
}
inline void PrintTo(const Review& p, std::ostream* os) {
    *os << "Review{" << p.url << "}";
}
// Fields are joined by a bar without escaping, so a bar inside a value looks like a field border.
// The cast prints the enum as its number.
inline void PrintTo(const Wifi& p, std::ostream* os) {
    *os << "Wifi{" << p.ssid << "|" << p.password << "|" << static_cast<int>(p.security) << "|"
        << p.hidden << "}";
}
inline void PrintTo(const Contact& p, std::ostream* os) {
    *os << "Contact{" << p.name << "|" << p.org << "|" << p.title << "|" << p.phone << "|"
        << p.email << "|" << p.website << "|" << p.address << "|" << p.note << "}";
}
inline void PrintTo(const Email& p, std::ostream* os) {
    *os << "Email{" << p.to << "|" << p.subject << "|" << p.body << "}";
}
inline void PrintTo(const Phone& p, std::ostream* os) {
    *os << "Phone{" << p.number << "}";
}
inline void PrintTo(const Sms& p, std::ostream* os) {
    *os << "Sms{" << p.number << "|" << p.message << "}";
}
inline void PrintTo(const Text& p, std::ostream* os) {
    *os << "Text{" << p.text << "}";
}
inline void PrintTo(const Event& p, std::ostream* os) {
    *os << "Event{" << p.title << "|" << p.location << "|" << p.start_date << "|" << p.start_time
        << "|" << p.end_date << "|" << p.end_time << "|" << p.note << "}";
}
inline void PrintTo(const Location& p, std::ostream* os) {
    *os << "Location{" << p.address << "|" << p.lat << "|" << p.lng << "}";
}
inline void PrintTo(const Payment& p, std::ostream* os) {
    *os << "Payment{" << static_cast<int>(p.app) << "|" << p.handle << "|" << p.amount << "}";
}

// A result as one text: the value (a text as it is, anything else as
// GoogleTest prints it), or "!" and the error's name.
template <class T, class E>
std::string value_or_error(const Expected<T, E>& result) {
    // The error case has to leave first, since the lines below read the value.
    if (!result)
        return "!" + std::string(payload_error_name(result.error()));
    // PrintToString would put quotes around a string and escape characters in it.
    if constexpr (std::is_same_v<T, std::string>)
        return *result;
    else
        return ::testing::PrintToString(*result);
}

}  // namespace zemlitra
