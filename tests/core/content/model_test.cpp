/*
 * Tests the label made from a payload, the debug text of an error, the blank value of each payload
 * kind and the copying of a design. Payload is a variant, and one test holds its index equal to
 * the number of its PayloadKind. The label cases run as a table through a single loop, while the
 * other tests compare values directly.
 */
#include "zemlitra/model.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zemlitra {
namespace {

TEST(PayloadSummary, Cases) {
    // The full text is 41 characters in 42 bytes. The expected label keeps 40 characters, which is
    // 41 bytes, so the cut counts characters and can't split the accented letter.
    std::string forty_one(39, 'a');
    forty_one += "\u00E9b";  // the 40th character is two bytes
    // White space is judged and removed by different rules. A name of U+3000 alone counts as blank
    // and gives way to the organisation, yet " Ana " comes back with its spaces. An event title is
    // trimmed only when a date follows it.
    const std::vector<std::pair<Payload, std::string>> cases = {
        {Link{" https://example.com/menu// "}, "example.com/menu"},
        {Review{"http://example.com"}, "example.com"},
        {Link{"HTTPS://Example.com/"}, "HTTPS://Example.com"},
        {Link{"https:////"}, ""},
        {Wifi{" Cafe ", "secret", WifiSecurity::Wpa, false}, " Cafe "},
        {Contact{.name = " Ana ", .org = "Shop"}, " Ana "},
        {Contact{.name = "   ", .org = ""}, ""},
        {Contact{.name = "\u3000", .org = " Shop "}, " Shop "},
        {Email{" ana@example.com", "s", "b"}, " ana@example.com"},
        {Phone{"555 0100 "}, "555 0100 "},
        {Sms{"555", "hi"}, "555"},
        {Text{forty_one}, std::string(39, 'a') + "\u00E9"},
        {Text{"short"}, "short"},
        {Event{.title = " Fair ", .start_date = " 2025-03-07 "}, "Fair (2025-03-07)"},
        {Event{.title = " Fair ", .start_date = " "}, " Fair "},
        {Location{"  Main St ", "1", "2"}, "  Main St "},
        {Location{" ", " 45.5 ", "x "}, "45.5, x"},
        {Location{"", "", ""}, ", "},
        {Payment{PaymentApp::Venmo, "my shop", ""}, "Venmo "},
        {Payment{PaymentApp::CashApp, "$Shop", ""}, "Cash App Shop"},
        {Payment{PaymentApp::PayPal, "https://paypal.me/Shop/", ""}, "PayPal Shop"},
    };
    for (const auto& [payload, label] : cases) {
        EXPECT_EQ(payload_summary(payload), label) << payload.index();
    }
}

TEST(FmtDebugError, Texts) {
    EXPECT_EQ(fmt_debug_error(CoreError::payload(PayloadError::EndBeforeStart)),
              "Payload(EndBeforeStart)");
    EXPECT_EQ(fmt_debug_error(CoreError::payload(PayloadError::WifiPasswordTooShort)),
              "Payload(WifiPasswordTooShort)");
    EXPECT_EQ(fmt_debug_error(CoreError::too_long()), "TooLong");
    EXPECT_EQ(fmt_debug_error(CoreError::bad_logo()), "BadLogo");
}

TEST(EmptyPayload, EveryKindStartsBlank) {
    for (std::size_t i = 0; i < kPayloadKindCount; ++i) {
        // The cast needs the enumerators to run from zero in the order of the variant's
        // alternatives.
        const Payload payload = empty_payload(static_cast<PayloadKind>(i));
        EXPECT_EQ(payload.index(), i);
    }
    EXPECT_EQ(std::get<Wifi>(empty_payload(PayloadKind::Wifi)),
              (Wifi{"", "", WifiSecurity::Wpa, false}));
    EXPECT_EQ(std::get<Payment>(empty_payload(PayloadKind::Payment)).app, PaymentApp::PayPal);
}

TEST(CloneDesign, CopiesOwnTheirBytes) {
    Design design;
    design.payload = Text{"hello"};
    design.logo_png = Bytes{1, 2, 3};
    Design copy = clone_design(design);
    EXPECT_EQ(copy, design);
    // Both writes go through the copy, so a buffer shared with the original would show up in the
    // checks below.
    copy.logo_png->at(0) = 9;
    std::get<Text>(copy.payload).text = "changed";
    EXPECT_EQ(design.logo_png->at(0), 1);
    EXPECT_EQ(std::get<Text>(design.payload).text, "hello");
}

}  // namespace
}  // namespace zemlitra
