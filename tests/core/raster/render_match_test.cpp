#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "zemlitra/picture.hpp"
#include "zemlitra/render.hpp"

namespace zemlitra {
namespace {

// A red disc with a white stripe on a transparent field, prepared as a
// design stores it.
Bytes sample_logo() {
    Bitmap picture = make_rgba(240, 150);
    for (std::uint32_t y = 0; y < picture.height; ++y) {
        for (std::uint32_t x = 0; x < picture.width; ++x) {
            const float dx = static_cast<float>(x) - 120.0f;
            const float dy = static_cast<float>(y) - 75.0f;
            if (std::sqrt(dx * dx + dy * dy) > 70.0f)
                continue;
            std::uint8_t* p = picture.pixels.data() + (std::size_t{y} * picture.width + x) * 4;
            const bool stripe = std::fabs(dy) < 12.0f;
            p[0] = stripe ? 255 : 210;
            p[1] = stripe ? 255 : 30;
            p[2] = stripe ? 255 : 40;
            p[3] = 255;
        }
    }
    return *prepare_logo_png(encode_png(picture));
}

std::vector<Payload> payloads_of(PayloadKind kind) {
    switch (kind) {
        case PayloadKind::Link:
            return {Link{"https://example.com/menu"}, Link{"shop.example.org/a?b=c&d=e"}};
        case PayloadKind::Review:
            return {Review{"https://g.page/r/abc123/review"}, Review{"example.com/review"}};
        case PayloadKind::Wifi:
            return {Wifi{"Cafe Guest", "coffee1234", WifiSecurity::Wpa, false},
                    Wifi{"\u00C1tico", "", WifiSecurity::Open, true}};
        case PayloadKind::Contact:
            return {Contact{.name = "Ana Mar\u00EDa L\u00F3pez",
                            .org = "Caf\u00E9 Sol",
                            .phone = "+1 555 010 9999",
                            .email = "ana@example.com",
                            .address = "1 Main St, Mobile"},
                    Contact{.org = "Shop", .phone = "555"}};
        case PayloadKind::Email:
            return {Email{"ana@example.com", "Order", "Two coffees, please"},
                    Email{"bob@example.org", "", ""}};
        case PayloadKind::Phone:
            return {Phone{"+1 (555) 010-9999"}, Phone{"5550100"}};
        case PayloadKind::Sms:
            return {Sms{"5550100", "See you at 10:30"}, Sms{"+44 20 7946 0958", "\u00D1and\u00FA"}};
        case PayloadKind::Text:
            return {Text{"Hello, world"}, Text{"Gr\u00FC\u00DFe aus K\u00F6ln \u2013 12 \u20AC"},
                    Text{std::string(300, 'q')}};
        case PayloadKind::Event:
            return {Event{.title = "Grand opening",
                          .location = "Shop, Main St",
                          .start_date = "2025-03-07",
                          .start_time = "7:30 pm"},
                    Event{.title = "Fair", .start_date = "2025-12-31"}};
        case PayloadKind::Location:
            return {Location{"", "45.5", "-122.6"}, Location{"1 Main St, Mobile", "", ""}};
        case PayloadKind::Payment:
            return {Payment{PaymentApp::PayPal, "paypal.me/Shop", "12.50"},
                    Payment{PaymentApp::CashApp, "$Shop", "5"}};
    }
    return {};
}

class EveryStyleMatches : public testing::TestWithParam<PayloadKind> {};

TEST_P(EveryStyleMatches, AtBothExportSizes) {
    static const Bytes logo = sample_logo();
    for (const Payload& payload : payloads_of(GetParam())) {
        for (const DotShape dots : {DotShape::Square, DotShape::Rounded, DotShape::Circle}) {
            for (const bool round_corners : {false, true}) {
                for (const bool with_logo : {false, true}) {
                    for (const std::uint32_t px : {640u, 1200u}) {
                        Design design;
                        design.payload = payload;
                        design.style.dots = dots;
                        design.style.round_corners = round_corners;
                        if (with_logo)
                            design.logo_png = logo;
                        const Expected<RenderedCode, CoreError> code = render_design(design, px);
                        ASSERT_TRUE(code);
                        EXPECT_EQ(code->scan_check.kind, VerifyOutcome::Kind::Match)
                            << payload_summary(payload) << " dots " << static_cast<int>(dots)
                            << " round " << round_corners << " logo " << with_logo << " px " << px
                            << " other " << code->scan_check.other_text;
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryStyleMatches,
                         testing::Values(PayloadKind::Link, PayloadKind::Review, PayloadKind::Wifi,
                                         PayloadKind::Contact, PayloadKind::Email,
                                         PayloadKind::Phone, PayloadKind::Sms, PayloadKind::Text,
                                         PayloadKind::Event, PayloadKind::Location,
                                         PayloadKind::Payment));

}  // namespace
}  // namespace zemlitra
