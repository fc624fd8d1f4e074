/*
 * Maps payload kinds and enumeration values to the strings that stand for them, and walks a
 * payload's members by name. The name tables are plain arrays read by index, while the table or
 * member list is chosen at compile time from the type. One member walk can serve both writing and
 * reading, because the visitor gets each name together with the member itself.
 */
#pragma once

// What the library's writer and reader share: the names of enumeration
// values, the payload tags and the members of each payload kind.

#include <array>
#include <span>
#include <string_view>
#include <type_traits>

#include "zemlitra/lang.hpp"
#include "zemlitra/library.hpp"
#include "zemlitra/model.hpp"

namespace zemlitra::library_fields {

// Entry i here and entry i of kPayloadVariants name the same kind, so both change together. The
// array's size is fixed by kPayloadKindCount: an entry too many fails to compile, but a forgotten
// one is silently an empty string.
inline constexpr std::array<std::string_view, kPayloadKindCount> kPayloadTags = {
    "link", "review", "wifi",  "contact",  "email",  "phone",
    "sms",  "text",   "event", "location", "payment"};

inline constexpr std::array<std::string_view, kPayloadKindCount> kPayloadVariants = {
    "struct variant Payload::Link",   "struct variant Payload::Review",
    "struct variant Payload::Wifi",   "struct variant Payload::Contact",
    "struct variant Payload::Email",  "struct variant Payload::Phone",
    "struct variant Payload::Sms",    "struct variant Payload::Text",
    "struct variant Payload::Event",  "struct variant Payload::Location",
    "struct variant Payload::Payment"};

// In this and the next four tables, a name's place must equal the numeric value of its enumerator,
// since enum_name() indexes with that value.
inline constexpr std::array<std::string_view, 5> kLangNames = {"En", "Es", "Fr", "Pt", "De"};
inline constexpr std::array<std::string_view, 3> kThemeNames = {"System", "Light", "Dark"};
inline constexpr std::array<std::string_view, 3> kDotShapeNames = {"Square", "Rounded", "Circle"};
inline constexpr std::array<std::string_view, 3> kWifiSecurityNames = {"Wpa", "Wep", "Open"};
inline constexpr std::array<std::string_view, 3> kPaymentAppNames = {"PayPal", "Venmo", "CashApp"};

// The names of an enumeration's values in index order.
template <class Enum>
constexpr std::span<const std::string_view> enum_names() {
    if constexpr (std::is_same_v<Enum, Lang>) {
        return kLangNames;
    } else if constexpr (std::is_same_v<Enum, Theme>) {
        return kThemeNames;
    } else if constexpr (std::is_same_v<Enum, DotShape>) {
        return kDotShapeNames;
    } else if constexpr (std::is_same_v<Enum, WifiSecurity>) {
        return kWifiSecurityNames;
    } else {
        // An enumeration without a branch above stops the build here instead of borrowing the
        // payment names.
        static_assert(std::is_same_v<Enum, PaymentApp>);
        return kPaymentAppNames;
    }
}

// The index is not checked, so the value must be one of the named enumerators; a number cast from
// outside has to be tested first. A Theme with value 1 gives "Light".
template <class Enum>
std::string_view enum_name(Enum value) {
    return enum_names<Enum>()[static_cast<std::size_t>(value)];
}

// Calls visit(name, field) for every member of a payload kind, in the
// saved order. Works on const and mutable payloads alike.
template <class Kind, class Visit>
void visit_payload_fields(Kind& p, Visit&& visit) {
    using K = std::remove_const_t<Kind>;
    // Const is stripped from K only for these comparisons; p keeps it, so a visitor can assign to
    // the members of a mutable payload. The visitor must accept each member type of the kind, and
    // is called as one object throughout, so it may carry state from member to member.
    if constexpr (std::is_same_v<K, Link> || std::is_same_v<K, Review>) {
        visit("url", p.url);
    } else if constexpr (std::is_same_v<K, Wifi>) {
        visit("ssid", p.ssid);
        visit("password", p.password);
        visit("security", p.security);
        visit("hidden", p.hidden);
    } else if constexpr (std::is_same_v<K, Contact>) {
        visit("name", p.name);
        visit("org", p.org);
        visit("title", p.title);
        visit("phone", p.phone);
        visit("email", p.email);
        visit("website", p.website);
        visit("address", p.address);
        visit("note", p.note);
    } else if constexpr (std::is_same_v<K, Email>) {
        visit("to", p.to);
        visit("subject", p.subject);
        visit("body", p.body);
    } else if constexpr (std::is_same_v<K, Phone>) {
        visit("number", p.number);
    } else if constexpr (std::is_same_v<K, Sms>) {
        visit("number", p.number);
        visit("message", p.message);
    } else if constexpr (std::is_same_v<K, Text>) {
        visit("text", p.text);
    } else if constexpr (std::is_same_v<K, Event>) {
        visit("title", p.title);
        visit("location", p.location);
        visit("start_date", p.start_date);
        visit("start_time", p.start_time);
        visit("end_date", p.end_date);
        visit("end_time", p.end_time);
        visit("note", p.note);
    } else if constexpr (std::is_same_v<K, Location>) {
        visit("address", p.address);
        visit("lat", p.lat);
        visit("lng", p.lng);
    } else {
        // A new payload kind needs its own branch above, or the build stops here.
        static_assert(std::is_same_v<K, Payment>);
        visit("app", p.app);
        visit("handle", p.handle);
        visit("amount", p.amount);
    }
}

}  // namespace zemlitra::library_fields
