#pragma once

// The records every part of the program passes around when it speaks of one
// code: its content (Payload), its look (Style), both together (Design), the
// in-memory picture (Bitmap) and the engine's two error enumerations.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zemlitra {

enum class WifiSecurity : std::uint8_t { Wpa, Wep, Open };
enum class PaymentApp : std::uint8_t { PayPal, Venmo, CashApp };
enum class DotShape : std::uint8_t { Square, Rounded, Circle };

struct Link {
    std::string url{};
    friend bool operator==(const Link&, const Link&) = default;
};

struct Review {
    std::string url{};
    friend bool operator==(const Review&, const Review&) = default;
};

struct Wifi {
    std::string ssid{};
    std::string password{};
    WifiSecurity security = WifiSecurity::Wpa;
    bool hidden = false;
    friend bool operator==(const Wifi&, const Wifi&) = default;
};

struct Contact {
    std::string name{};
    std::string org{};
    std::string title{};
    std::string phone{};
    std::string email{};
    std::string website{};
    std::string address{};
    std::string note{};
    friend bool operator==(const Contact&, const Contact&) = default;
};

struct Email {
    std::string to{};
    std::string subject{};
    std::string body{};
    friend bool operator==(const Email&, const Email&) = default;
};

struct Phone {
    std::string number{};
    friend bool operator==(const Phone&, const Phone&) = default;
};

struct Sms {
    std::string number{};
    std::string message{};
    friend bool operator==(const Sms&, const Sms&) = default;
};

struct Text {
    std::string text{};
    friend bool operator==(const Text&, const Text&) = default;
};

struct Event {
    std::string title{};
    std::string location{};
    std::string start_date{};
    std::string start_time{};
    std::string end_date{};
    std::string end_time{};
    std::string note{};
    friend bool operator==(const Event&, const Event&) = default;
};

struct Location {
    std::string address{};
    std::string lat{};
    std::string lng{};
    friend bool operator==(const Location&, const Location&) = default;
};

struct Payment {
    PaymentApp app = PaymentApp::PayPal;
    std::string handle{};
    std::string amount{};
    friend bool operator==(const Payment&, const Payment&) = default;
};

// The alternatives stand in declaration order; PayloadKind names the index.
using Payload =
    std::variant<Link, Review, Wifi, Contact, Email, Phone, Sms, Text, Event, Location, Payment>;

enum class PayloadKind : std::uint8_t {
    Link,
    Review,
    Wifi,
    Contact,
    Email,
    Phone,
    Sms,
    Text,
    Event,
    Location,
    Payment
};
inline constexpr std::size_t kPayloadKindCount = std::variant_size_v<Payload>;

PayloadKind payload_kind(const Payload& payload);
// The empty payload of a kind: every text empty, Wi-Fi WPA and not hidden,
// payment on PayPal.
Payload empty_payload(PayloadKind kind);

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Style {
    Rgb fg{0x1B, 0x16, 0x3A};
    std::optional<Rgb> bg = Rgb{0xFF, 0xFF, 0xFF};  // none: transparent
    DotShape dots = DotShape::Square;
    bool round_corners = false;
    std::uint32_t quiet_zone = 4;
    friend bool operator==(const Style&, const Style&) = default;
};

using Bytes = std::vector<std::uint8_t>;

struct Design {
    std::string name{};
    Payload payload = Link{};
    Style style;
    std::optional<Bytes> logo_png;
    friend bool operator==(const Design&, const Design&) = default;
};

// Pixel layout of a Bitmap. 16-bit samples are stored in host byte order.
enum class PixelFormat : std::uint8_t {
    Gray8,
    GrayAlpha8,
    Rgb8,
    Rgba8,
    Gray16,
    GrayAlpha16,
    Rgb16,
    Rgba16
};

std::size_t channel_count(PixelFormat format);
std::size_t bytes_per_sample(PixelFormat format);
std::size_t bytes_per_pixel(PixelFormat format);

// An in-memory picture, rows from top to bottom. Everything the engine makes
// is 8-bit RGBA with straight alpha in sRGB.
struct Bitmap {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    PixelFormat format = PixelFormat::Rgba8;
    Bytes pixels;
    friend bool operator==(const Bitmap&, const Bitmap&) = default;
};

// A transparent 8-bit RGBA picture of the given size.
Bitmap make_rgba(std::uint32_t width, std::uint32_t height);

enum class PayloadError : std::uint8_t {
    Empty,
    BadUrl,
    BadEmail,
    BadPhone,
    WifiPasswordTooShort,
    WepKeyLength,
    TooLong,
    BadDate,
    BadTime,
    EndBeforeStart,
    BadLocation,
    BadHandle,
    BadAmount
};

// The error of any engine operation. Payload carries the content error;
// TooLong means no QR version holds the text; BadLogo an unusable picture.
struct CoreError {
    enum class Kind : std::uint8_t { Payload, TooLong, BadLogo };
    Kind kind;
    PayloadError payload_error = PayloadError::Empty;  // meaningful for Payload only

    static CoreError payload(PayloadError error) { return {Kind::Payload, error}; }
    static CoreError too_long() { return {Kind::TooLong}; }
    static CoreError bad_logo() { return {Kind::BadLogo}; }
    friend bool operator==(const CoreError&, const CoreError&) = default;
};

std::string_view payload_error_name(PayloadError error);
std::string_view payment_app_display_name(PaymentApp app);

Payload clone_payload(const Payload& payload);
Design clone_design(const Design& design);
std::string fmt_debug_error(const CoreError& error);
// A short label of the content for lists, sheets and file names.
std::string payload_summary(const Payload& payload);

}  // namespace zemlitra
