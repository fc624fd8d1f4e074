#include "zemlitra/field_rules.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/payload_print.hpp"

namespace zemlitra {
namespace {

// A rule's result without an error name written as one text: the value, or "!".
std::string describe(const std::optional<std::string>& result) {
    return result.value_or("!");
}

struct TextCase {
    std::string input;
    std::string expected;
};

TEST(NormalizeUrl, Cases) {
    const std::vector<TextCase> cases = {
        {"HTTPS://Example.com/Menu", "HTTPS://Example.com/Menu"},
        {"  http://a.b  ", "http://a.b"},
        {"shop.example.com/menu", "https://shop.example.com/menu"},
        {"localhost", "!BadUrl"},
        {".example.com", "!BadUrl"},
        {"example.com.", "!BadUrl"},
        {"https://example.", "!BadUrl"},
        {"exa mple.com", "!BadUrl"},
        {"example.com/a\u00A0b", "!BadUrl"},
        {"JavaScript:alert(1)", "!BadUrl"},
        {"DATA:text/html,x", "!BadUrl"},
        {"ftp://example.com", "!BadUrl"},
        {"", "!Empty"},
        {" \u3000 ", "!Empty"},
        {"mailto:someone@example.com", "https://mailto:someone@example.com"},
        {"https://user.name@host:8080/x", "!BadUrl"},
        {"https://user@host.example:8080/x", "https://user@host.example:8080/x"},
        {"https://", "!BadUrl"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(value_or_error(normalize_url(c.input)), c.expected) << c.input;
}

TEST(IsValidEmail, Cases) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"ana@example.com", true},         {" ana@example.com ", true}, {"a@b@c.d", true},
        {"@example.com", false},           {"ana@example", false},      {"ana@.example.com", false},
        {"ana@example.com.", false},       {"an a@example.com", false}, {"", false},
        {"ana\u2028x@example.com", false},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(is_valid_email(text), valid) << text;
}

TEST(NormalizePhone, Cases) {
    const std::vector<TextCase> cases = {
        {"+1 (555) 010-9999", "+15550109999"},
        {" 555.0199 ", "5550199"},
        {"123", "123"},
        {"12", "!BadPhone"},
        {"1+2", "!BadPhone"},
        {"555 0199 ext", "!BadPhone"},
        {"+++", "!BadPhone"},
        {"555\t0199", "!BadPhone"},
        {"\u0661\u0662\u0663", "!BadPhone"},
        {"", "!BadPhone"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(value_or_error(normalize_phone(c.input)), c.expected) << c.input;
    }
}

TEST(NormalizePaymentHandle, Cases) {
    struct Case {
        PaymentApp app;
        std::string input;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {PaymentApp::PayPal, "https://paypal.me/ShopName/", "ShopName"},
        {PaymentApp::PayPal, "www.PayPal.com/paypalme/shop", "shop"},
        {PaymentApp::PayPal, "paypal.me/shop", "shop"},
        {PaymentApp::Venmo, "https://venmo.com/u/Shop-1", "Shop-1"},
        {PaymentApp::Venmo, "venmo.com/shop_2", "shop_2"},
        {PaymentApp::Venmo, "https://account.venmo.com/u/shop", "shop"},
        {PaymentApp::CashApp, "https://cash.app/$Shop", "Shop"},
        {PaymentApp::CashApp, "$name", "name"},
        {PaymentApp::PayPal, "@name", "name"},
        {PaymentApp::PayPal, "@$@name//", "name"},
        {PaymentApp::PayPal, std::string(20, 'a'), std::string(20, 'a')},
        {PaymentApp::PayPal, std::string(21, 'a'), "!"},
        {PaymentApp::CashApp, std::string(21, 'a'), "!"},
        {PaymentApp::Venmo, std::string(30, 'a'), std::string(30, 'a')},
        {PaymentApp::Venmo, std::string(31, 'a'), "!"},
        {PaymentApp::PayPal, "$$//", "!"},
        {PaymentApp::PayPal, "my shop", "!"},
        {PaymentApp::PayPal, "caf\u00E9", "!"},
        {PaymentApp::PayPal, "", "!"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe(normalize_payment_handle(c.app, c.input)), c.expected) << c.input;
    }
}

TEST(NormalizeAmount, Cases) {
    const std::vector<TextCase> cases = {
        {"1,234.5", "1234.50"},
        {"$$5", "5.00"},
        {".5", "0.50"},
        {"007", "7.00"},
        {" 12.50 ", "12.50"},
        {"5.", "5.00"},
        {"9999999.99", "9999999.99"},
        {"12345678", "!"},
        {"1.234", "!"},
        {"1.2.3", "!"},
        {"-5", "!"},
        {"0", "!"},
        {"0.00", "!"},
        {".", "!"},
        {"", "!"},
        {"$", "!"},
        {"1 000", "!"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(describe(normalize_amount(c.input)), c.expected) << c.input;
}

TEST(FormatCents, PadsTheCents) {
    EXPECT_EQ(format_cents(5), "0.05");
    EXPECT_EQ(format_cents(123456), "1234.56");
    EXPECT_EQ(format_cents(100), "1.00");
}

TEST(ParseDate, Cases) {
    struct Case {
        std::string input;
        std::optional<Date> expected;
    };
    const std::vector<Case> cases = {
        {"2024-02-29", Date{2024, 2, 29}},
        {"2023-02-29", std::nullopt},
        {"2100-02-29", std::nullopt},
        {"2000-02-29", Date{2000, 2, 29}},
        {"1899-12-31", std::nullopt},
        {"1900-01-01", Date{1900, 1, 1}},
        {"2200-12-31", Date{2200, 12, 31}},
        {"2201-01-01", std::nullopt},
        {"2025-13-01", std::nullopt},
        {"2025-1-0", std::nullopt},
        {"2025-01-01-01", std::nullopt},
        {"2025-3-7", Date{2025, 3, 7}},
        {" 2025/03/07 ", Date{2025, 3, 7}},
        {"+2025-+3-+07", Date{2025, 3, 7}},
        {"2025-+-07", std::nullopt},
        {"2025--07", std::nullopt},
        {"2025-04-31", std::nullopt},
        {"2025-03", std::nullopt},
        {"00000000002025-03-07", Date{2025, 3, 7}},
        {"99999999999999999999999-01-01", std::nullopt},
        {"2025-03-07x", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parse_date(c.input), c.expected) << c.input;
}

TEST(ParseTime, Cases) {
    struct Case {
        std::string input;
        std::optional<TimeOfDay> expected;
    };
    const std::vector<Case> cases = {
        {"19:30", TimeOfDay{19, 30}},
        {"7:30pm", TimeOfDay{19, 30}},
        {"7 PM", TimeOfDay{19, 0}},
        {"7:5", TimeOfDay{7, 5}},
        {"07 : 30", TimeOfDay{7, 30}},
        {"12 am", TimeOfDay{0, 0}},
        {"12 pm", TimeOfDay{12, 0}},
        {"12:59 am", TimeOfDay{0, 59}},
        {"0", TimeOfDay{0, 0}},
        {"23:59", TimeOfDay{23, 59}},
        {"0 am", std::nullopt},
        {"13 pm", std::nullopt},
        {"24:00", std::nullopt},
        {"7:60", std::nullopt},
        {"19:30:00", std::nullopt},
        {"pm", std::nullopt},
        {"", std::nullopt},
        {":30", std::nullopt},
        {"7:", std::nullopt},
        {"seven", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parse_time(c.input), c.expected) << c.input;
}

TEST(FormatIcalDate, PadsEveryPart) {
    EXPECT_EQ(format_ical_date({2025, 3, 7}), "20250307");
    EXPECT_EQ(format_ical_date({1900, 12, 31}), "19001231");
}

TEST(Escapes, WifiFieldGetsABackslashBeforeSpecials) {
    EXPECT_EQ(escape_wifi_field(R"( a;b,c"d\e:f )"), R"( a\;b\,c\"d\\e\:f )");
}

TEST(Escapes, ValueEscapesAndLineBreaks) {
    EXPECT_EQ(escape_trimmed_value(" a;b,c\\d\ne "), "a\\;b\\,c\\\\d\\ne");
    EXPECT_EQ(escape_value("x\r\ny\rz\n"), "x\\ny\rz\\n");
    EXPECT_EQ(escape_value(" keep "), " keep ");
}

TEST(PercentEncode, EncodesEveryByteButUnreserved) {
    EXPECT_EQ(percent_encode("aZ09-._~"), "aZ09-._~");
    EXPECT_EQ(percent_encode("& =?+/"), "%26%20%3D%3F%2B%2F");
    EXPECT_EQ(percent_encode("\u00E9"), "%C3%A9");
    EXPECT_EQ(percent_encode("\xFF"), "%FF");
}

}  // namespace
}  // namespace zemlitra
