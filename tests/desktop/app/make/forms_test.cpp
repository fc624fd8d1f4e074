/*
 * Drives the content form through headless frames: a test writes app().design or clicks a chip,
 * lets frames run, then reads back both the state and the text that was drawn. The KindChips tests
 * change the payload's kind and look at what is emptied and what stays. The FormErrors tests plant
 * an error in app().preview, or let a frame find one in the payload, and compare the wording under
 * the form with that in the preview box. After a direct write to the state, a frame has to run
 * before its effect can be looked up on the screen.
 */
#include <gtest/gtest.h>

#include "app/make/make.hpp"
#include "app/shell/texts.hpp"
#include "desktop/app/make/fixture.hpp"

namespace zemlitra {
namespace {

using testing::MakeTest;

class KindChips : public MakeTest {};

TEST_F(KindChips, AnotherKindEmptiesTheContentAndTheNameAndDetachesTheOpenedCode) {
    Design& design = app().design;
    // Name, style and logo all start away from their defaults, so a name wrongly kept or a style
    // wrongly reset would show.
    design.payload = Link{"https://shop.example/menu"};
    design.name = "Front door";
    design.style.fg = Rgb{0x0B, 0x4F, 0x3A};
    design.style.dots = DotShape::Circle;
    design.logo_png = testing::red_square_png();
    app().codes.push_back(design);
    app().opened_code = 0;
    next_frame();
    // `design` is a reference into app(), so the values to compare with have to be copied before
    // the click.
    const Style style = design.style;
    const Bytes logo = *design.logo_png;

    ASSERT_TRUE(click("Review"));
    EXPECT_EQ(design.payload, Payload(Review{}));
    EXPECT_EQ(design.name, "");
    // opened_code is an optional index: false means that no code is open, while index 0 would
    // still count as an opened one.
    EXPECT_FALSE(app().opened_code);
    EXPECT_EQ(design.style, style);
    EXPECT_EQ(design.logo_png, logo);

    // The way back starts from a filled review, so an address that slipped over into the link
    // would be caught.
    design.payload = Review{"https://g.page/r/abc/review"};
    next_frame();
    ASSERT_TRUE(click("Link"));
    EXPECT_EQ(design.payload, Payload(Link{})) << "nothing is carried over between kinds";
    EXPECT_EQ(design.style, style);
}

TEST_F(KindChips, TheCurrentKindsChipChangesNothing) {
    Design& design = app().design;
    design.payload = Link{"https://shop.example/menu"};
    design.name = "Front door";
    app().codes.push_back(design);
    app().opened_code = 0;
    next_frame();
    // Handled like a change of kind, this click would cost the user the address, the name and the
    // tie to the opened code.
    ASSERT_TRUE(click("Link"));
    EXPECT_EQ(design.payload, Payload(Link{"https://shop.example/menu"}));
    EXPECT_EQ(design.name, "Front door");
    EXPECT_EQ(app().opened_code, 0u);
}

TEST_F(KindChips, EveryKindsChipGivesItsEmptyForm) {
    // Link and Review are left out because the first KindChips test covers their chips.
    // first_label is some text that shows the right form was drawn; for Phone it is the sample
    // number, not a label.
    const struct {
        const char* chip;
        PayloadKind kind;
        const char* first_label;
    } cases[] = {
        {"Wi-Fi", PayloadKind::Wifi, "Network name"},
        {"Contact", PayloadKind::Contact, "Job title"},
        {"Email", PayloadKind::Email, "Send to"},
        {"Phone", PayloadKind::Phone, "+1 205 555 0100"},
        {"Text message", PayloadKind::Sms, "Message"},
        {"Plain text", PayloadKind::Text, "Text"},
        {"Event", PayloadKind::Event, "Start date (YYYY-MM-DD)"},
        {"Map location", PayloadKind::Location, "…or use latitude and longitude instead"},
        {"Payment link", PayloadKind::Payment, "Your username or $cashtag"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(click(c.chip)) << c.chip;
        EXPECT_EQ(app().design.payload, empty_payload(c.kind)) << c.chip;
        next_frame();
        EXPECT_TRUE(drawn(c.first_label)) << c.chip;
    }
}

TEST_F(KindChips, HiddenFieldsKeepTheirTextInThePayload) {
    app().design.payload = Wifi{"Cafe Guest", "coffee1234", WifiSecurity::Wpa, false};
    next_frame();
    EXPECT_TRUE(drawn("Password"));
    ASSERT_TRUE(click("None (open)"));
    // The reference stays good across the security clicks because the payload goes on holding a
    // Wifi. Assigning the Payment below ends it.
    auto& wifi = std::get<Wifi>(app().design.payload);
    EXPECT_EQ(wifi.security, WifiSecurity::Open);
    EXPECT_FALSE(drawn("Password"));
    // Open hides the password field but leaves its text alone, so the change to WEP below finds
    // "coffee1234" again.
    EXPECT_EQ(wifi.password, "coffee1234");
    ASSERT_TRUE(click("WEP"));
    EXPECT_EQ(wifi.security, WifiSecurity::Wep);
    EXPECT_TRUE(drawn("Password"));
    EXPECT_EQ(wifi.password, "coffee1234");

    app().design.payload = Payment{PaymentApp::CashApp, "$BakeShop", "12.50"};
    next_frame();
    EXPECT_TRUE(drawn("Amount (optional)"));
    ASSERT_TRUE(click("Venmo"));
    // Cash App has an amount field and Venmo has none. The round trip shows that "12.50" and the
    // handle with its $ both outlive the time in which the field is hidden.
    auto& payment = std::get<Payment>(app().design.payload);
    EXPECT_EQ(payment.app, PaymentApp::Venmo);
    EXPECT_FALSE(drawn("Amount (optional)"));
    EXPECT_EQ(payment.amount, "12.50");
    ASSERT_TRUE(click("Cash App"));
    EXPECT_TRUE(drawn("Amount (optional)"));
    EXPECT_EQ(payment.handle, "$BakeShop");
}

TEST_F(KindChips, HintsNameTheServicesHosts) {
    // No payload is set, so the first hint is that of the design the fixture starts with.
    next_frame();
    EXPECT_TRUE(drawn("www.yourshop.com/menu"));
    ASSERT_TRUE(click("Review"));
    EXPECT_TRUE(drawn("g.page/r/…/review"));
    ASSERT_TRUE(click("Payment link"));
    // A fresh payment begins with PayPal's sample. The sample then follows the chosen app: a path
    // for PayPal, an @ name for Venmo, a $ name for Cash App.
    EXPECT_TRUE(drawn("paypal.me/YourShop"));
    ASSERT_TRUE(click("Venmo"));
    EXPECT_TRUE(drawn("@YourShop"));
    ASSERT_TRUE(click("Cash App"));
    EXPECT_TRUE(drawn("$YourShop"));
}

class FormErrors : public MakeTest {
  protected:
    // Shows the error as the last rendering's, for the design as it is.
    void show_error(const CoreError& error) {
        // The design is left as it is, and an unchanged design is not rendered again, so the
        // planted error is still there when the frame draws it.
        app().preview.emplace(error);
        next_frame();
    }
};

TEST_F(FormErrors, EachContentErrorIsWordedUnderTheFormAndInThePreviewBox) {
    // No text under the form is expected for an empty payload, for CoreError::too_long() and for a
    // bad logo. Mind the two errors worded TooLong: the payload's own one shows in both places,
    // the core's one just in the box.
    const struct {
        CoreError error;
        std::optional<TextKey> under_form;
        TextKey in_box;
    } cases[] = {
        {CoreError::payload(PayloadError::Empty), std::nullopt, TextKey::FillInDetails},
        {CoreError::payload(PayloadError::BadUrl), TextKey::BadUrl, TextKey::BadUrl},
        {CoreError::payload(PayloadError::BadEmail), TextKey::BadEmail, TextKey::BadEmail},
        {CoreError::payload(PayloadError::BadPhone), TextKey::BadPhone, TextKey::BadPhone},
        {CoreError::payload(PayloadError::WifiPasswordTooShort), TextKey::WifiPasswordTooShort,
         TextKey::WifiPasswordTooShort},
        {CoreError::payload(PayloadError::WepKeyLength), TextKey::WepKeyLength,
         TextKey::WepKeyLength},
        {CoreError::payload(PayloadError::TooLong), TextKey::TooLong, TextKey::TooLong},
        {CoreError::payload(PayloadError::BadDate), TextKey::BadDate, TextKey::BadDate},
        {CoreError::payload(PayloadError::BadTime), TextKey::BadTime, TextKey::BadTime},
        {CoreError::payload(PayloadError::EndBeforeStart), TextKey::EndBeforeStart,
         TextKey::EndBeforeStart},
        {CoreError::payload(PayloadError::BadLocation), TextKey::BadLocation, TextKey::BadLocation},
        {CoreError::payload(PayloadError::BadHandle), TextKey::BadHandle, TextKey::BadHandle},
        {CoreError::payload(PayloadError::BadAmount), TextKey::BadAmount, TextKey::BadAmount},
        {CoreError::too_long(), std::nullopt, TextKey::TooLong},
        {CoreError::bad_logo(), std::nullopt, TextKey::BadPicture},
    };
    for (const auto& c : cases) {
        const std::string name = fmt_debug_error(c.error);
        show_error(c.error);
        EXPECT_EQ(form_error_key(app()), c.under_form) << name;
        EXPECT_EQ(core_error_key(c.error), c.in_box) << name;
        // Counting tells the two places apart: BadUrl is drawn twice, under the form and in the
        // box, while Empty is drawn once, in the box.
        EXPECT_EQ(times_drawn(tr(Lang::En, c.in_box)), c.under_form ? 2u : 1u) << name;
    }
}

TEST_F(MakeTest, LatitudeAndLongitudeStandSideBySideOnOneLine) {
    app().design.payload = Location{};
    next_frame();
    const auto latitude = side_panel_position("Latitude");
    const auto longitude = side_panel_position("Longitude");
    const auto lat_hint = side_panel_position("30.6954");
    const auto lng_hint = side_panel_position("88.0399");  // a digit, as "3" is
    ASSERT_TRUE(latitude && longitude && lat_hint && lng_hint);
    EXPECT_EQ(latitude->y, longitude->y);
    EXPECT_EQ(lat_hint->y, lng_hint->y);
    // Equal heights would also hold for texts that touch. The longitude's label must start more
    // than 100 points right of where the latitude's sample starts.
    EXPECT_GT(longitude->x, lat_hint->x + 100.0f) << "in a column of its own";
}

TEST_F(FormErrors, AnEmptyFormOfAnyKindShowsNoTextUnderItAndAsksToBeFilledIn) {
    // The cast relies on the kinds being numbered from 0 without gaps up to kPayloadKindCount.
    for (std::size_t i = 0; i < kPayloadKindCount; ++i) {
        const auto kind = static_cast<PayloadKind>(i);
        // The detour over another kind makes the second choice a real change, even for the kind
        // the design already has. Link itself goes by way of Text.
        choose_kind(app(), kind == PayloadKind::Link ? PayloadKind::Text : PayloadKind::Link);
        next_frame();
        choose_kind(app(), kind);
        // WEP has an error of its own for the key's length. It must not turn up here, where
        // nothing has been typed yet.
        if (auto* wifi = std::get_if<Wifi>(&app().design.payload)) {
            wifi->security = WifiSecurity::Wep;  // a choice is no typed field
        }
        next_frame();
        const std::string name(tr(Lang::En, kind_label_key(kind)));
        EXPECT_FALSE(form_error_key(app())) << name;
        EXPECT_EQ(times_drawn(text(TextKey::FillInDetails)), 1u) << name;
    }
}

TEST_F(FormErrors, ATypedFieldBringsBackTheEnginesWord) {
    // One typed field is enough for the form to count as begun, so the missing address is now
    // reported as BadEmail and not as details to fill in.
    app().design.payload = Email{"", "Opening hours", ""};
    next_frame();
    EXPECT_EQ(form_error_key(app()), TextKey::BadEmail);
    EXPECT_EQ(times_drawn(text(TextKey::BadEmail)), 2u) << "under the form and in the box";
}

TEST_F(FormErrors, AnEndBeforeTheStartShowsUnderTheNoteUntilItIsMended) {
    // The end, 19 December, lies one day before the start, 20 December.
    app().design.payload = Event{"Grand opening", "", "2026-12-20", "", "2026-12-19", "", ""};
    next_frame();
    EXPECT_EQ(form_error_key(app()), TextKey::EndBeforeStart);
    const auto note = side_panel_position("Note");
    const auto error = side_panel_position("The end is before the start.");
    ASSERT_TRUE(note && error);
    EXPECT_GT(error->y, note->y) << "the error is the form's last line";

    // With the end on 21 December the order is right again, and one frame clears the error from
    // both the state and the screen.
    std::get<Event>(app().design.payload).end_date = "2026-12-21";
    next_frame();
    EXPECT_FALSE(form_error_key(app()));
    EXPECT_FALSE(drawn("The end is before the start."));
}

TEST_F(FormErrors, LanguageChangesLabelsButNotTheSamples) {
    app().design.payload = Wifi{};
    app().lang = Lang::De;
    next_frame();
    EXPECT_TRUE(drawn(tr(Lang::De, TextKey::NetworkName)));
    EXPECT_TRUE(drawn(tr(Lang::De, TextKey::KindReview)));
    // The payload is empty, so this name comes from the field's sample and not from typed text.
    EXPECT_TRUE(drawn("Cafe Guest"));
    EXPECT_TRUE(drawn("WPA/WPA2/WPA3"));
    EXPECT_FALSE(drawn("Network name"));
}

}  // namespace
}  // namespace zemlitra
