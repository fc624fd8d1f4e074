/*
 * Provides the small functions around the payload, bitmap and error records: conversion between a
 * payload and its kind, pixel format sizes, display names and one-line summaries. Both kind
 * conversions are plain casts of the variant index, so PayloadKind must list its enumerators in
 * the order of the variant's alternatives. Summaries go through a visitor and do not validate, so
 * a half-filled payload still yields some text.
 */
#include "zemlitra/model.hpp"

#include <fmt/format.h>

#include <array>

#include "zemlitra/field_rules.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace {

template <std::size_t... I>
Payload empty_payload_at(std::size_t index, std::index_sequence<I...>) {
    Payload result;
    ((index == I ? (result.emplace<I>(), 0) : 0), ...);
    return result;
}

// For display: "host/path//" behind a scheme becomes "host/path". The scheme is matched in lower
// case and removed once.
std::string link_summary(std::string_view url) {
    std::string_view label = trim(url);
    if (label.starts_with("https://")) {
        label.remove_prefix(8);
    } else if (label.starts_with("http://")) {
        label.remove_prefix(7);
    }
    while (label.ends_with('/'))
        label.remove_suffix(1);
    return std::string(label);
}

// std::visit needs an overload for every alternative, so a new payload type does not compile until
// it has a summary here.
struct SummaryOf {
    std::string operator()(const Link& p) const { return link_summary(p.url); }
    std::string operator()(const Review& p) const { return link_summary(p.url); }
    std::string operator()(const Wifi& p) const { return p.ssid; }
    std::string operator()(const Contact& p) const { return is_blank(p.name) ? p.org : p.name; }
    std::string operator()(const Email& p) const { return p.to; }
    std::string operator()(const Phone& p) const { return p.number; }
    std::string operator()(const Sms& p) const { return p.number; }
    // Cutting by scalars rather than bytes keeps a multi-byte character from being split at the
    // limit.
    std::string operator()(const Text& p) const { return std::string(prefix_scalars(p.text, 40)); }
    std::string operator()(const Event& p) const {
        if (is_blank(p.start_date))
            return p.title;
        return fmt::format("{} ({})", trim(p.title), trim(p.start_date));
    }
    std::string operator()(const Location& p) const {
        if (!is_blank(p.address))
            return p.address;
        return fmt::format("{}, {}", trim(p.lat), trim(p.lng));
    }
    std::string operator()(const Payment& p) const {
        // A handle that fails to normalize becomes empty, which leaves the app name and a space.
        const std::string handle = normalize_payment_handle(p.app, p.handle).value_or("");
        return fmt::format("{} {}", payment_app_display_name(p.app), handle);
    }
};

}  // namespace

PayloadKind payload_kind(const Payload& payload) {
    return static_cast<PayloadKind>(payload.index());
}

Payload empty_payload(PayloadKind kind) {
    return empty_payload_at(static_cast<std::size_t>(kind),
                            std::make_index_sequence<kPayloadKindCount>{});
}

std::size_t channel_count(PixelFormat format) {
    switch (format) {
        case PixelFormat::Gray8:
        case PixelFormat::Gray16:
            return 1;
        case PixelFormat::GrayAlpha8:
        case PixelFormat::GrayAlpha16:
            return 2;
        case PixelFormat::Rgb8:
        case PixelFormat::Rgb16:
            return 3;
        case PixelFormat::Rgba8:
        case PixelFormat::Rgba16:
            return 4;
    }
    // Reached only by a value outside the enumerators.
    return 4;
}

std::size_t bytes_per_sample(PixelFormat format) {
    switch (format) {
        case PixelFormat::Gray16:
        case PixelFormat::GrayAlpha16:
        case PixelFormat::Rgb16:
        case PixelFormat::Rgba16:
            return 2;
        default:
            return 1;
    }
}

// Rgba16, for example, takes 4 samples of 2 bytes, 8 in all.
std::size_t bytes_per_pixel(PixelFormat format) {
    return channel_count(format) * bytes_per_sample(format);
}

Bitmap make_rgba(std::uint32_t width, std::uint32_t height) {
    Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.format = PixelFormat::Rgba8;
    // Width is widened first so that the product is computed in std::size_t: 65536 by 65536 would
    // wrap to 0 in 32 bits. The zero fill makes each pixel transparent black.
    bitmap.pixels.assign(std::size_t{width} * height * 4, 0);
    return bitmap;
}

std::string_view payload_error_name(PayloadError error) {
    // Indexed by the enumerator's value without a range check, so the names must stay in the order
    // of PayloadError and grow with it.
    static constexpr std::array<std::string_view, 13> kNames = {
        "Empty",        "BadUrl",    "BadEmail", "BadPhone", "WifiPasswordTooShort",
        "WepKeyLength", "TooLong",   "BadDate",  "BadTime",  "EndBeforeStart",
        "BadLocation",  "BadHandle", "BadAmount"};
    return kNames[static_cast<std::size_t>(error)];
}

std::string_view payment_app_display_name(PaymentApp app) {
    switch (app) {
        case PaymentApp::PayPal:
            return "PayPal";
        case PaymentApp::Venmo:
            return "Venmo";
        case PaymentApp::CashApp:
            return "Cash App";
    }
    return "";
}

// Every record holds its texts and bytes by value, so a copy is deep.
Payload clone_payload(const Payload& payload) {
    return payload;
}

Design clone_design(const Design& design) {
    return design;
}

// The payload kind alone carries a detail, as in "Payload(BadUrl)"; payload_error is not read for
// the others.
std::string fmt_debug_error(const CoreError& error) {
    switch (error.kind) {
        case CoreError::Kind::Payload:
            return fmt::format("Payload({})", payload_error_name(error.payload_error));
        case CoreError::Kind::TooLong:
            return "TooLong";
        case CoreError::Kind::BadLogo:
            return "BadLogo";
    }
    return "";
}

std::string payload_summary(const Payload& payload) {
    return std::visit(SummaryOf{}, payload);
}

}  // namespace zemlitra
