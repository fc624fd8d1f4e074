// The Make tab's side panel: the kind chips and the form of each kind.

#include <fmt/format.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <array>
#include <string>

#include "app/make/make.hpp"
#include "app/shell/card.hpp"
#include "app/shell/fit.hpp"
#include "app/shell/widgets.hpp"
#include "app/tabs.hpp"
#include "zemlitra/services.hpp"

namespace zemlitra {

namespace {

// Draws the side panel in which the user picks a kind of content, fills in its fields and sets the
// style. The fields edit app.design.payload in place: a chip swaps the payload for an empty one of
// another kind, and std::visit then picks the form that fits the kind it holds. Under the form
// stands the content error of the last preview, if there is one to show. Kinds are turned into
// indexes and back by casts, so the label table must follow the order of PayloadKind.
constexpr float kCardGap = 10.0f;
constexpr float kCoordinateWidth = 150.0f;

// In chip order, which is the order of PayloadKind.
constexpr std::array<TextKey, kPayloadKindCount> kKindLabels = {
    TextKey::KindLink,  TextKey::KindReview,   TextKey::KindWifi,    TextKey::KindContact,
    TextKey::KindEmail, TextKey::KindPhone,    TextKey::KindSms,     TextKey::KindText,
    TextKey::KindEvent, TextKey::KindLocation, TextKey::KindPayment,
};

bool chip(const char* label, bool current) {
    const ImVec4 fill = current ? kAccent : look_color(0x38324E, 0xFBF1DC);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 14.0f);
    // The same fill for all three button states keeps the chip's colour steady under the mouse.
    ImGui::PushStyleColor(ImGuiCol_Button, fill);
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, fill);
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, fill);
    ImGui::PushStyleColor(ImGuiCol_Text, current ? kWhite : body_text_color());
    const bool clicked = ImGui::Button(label);
    // The count must equal the four colours pushed above, or ImGui's style stack is left
    // unbalanced for the widgets that follow.
    ImGui::PopStyleColor(4);
    ImGui::PopStyleVar();
    return clicked;
}

void payload_kind_picker_ui(App& app) {
    // Read once before the loop, so a click halfway through does not highlight two chips in one
    // frame; the new kind is marked from the next frame on.
    const PayloadKind current = payload_kind(app.design.payload);
    WrapRow row;
    for (std::size_t i = 0; i < kPayloadKindCount; ++i) {
        const auto kind = static_cast<PayloadKind>(i);
        const char* label = tr(app.lang, kKindLabels[i]).data();
        // The width has to be announced before the chip is drawn, so that the row can decide
        // whether to wrap.
        row.next(button_width(label));
        // ImGui derives a button's ID from its label; the index keeps two chips apart even if
        // their translations are the same.
        ImGui::PushID(static_cast<int>(i));
        if (chip(label, kind == current)) {
            choose_kind(app, kind);
        }
        ImGui::PopID();
    }
}

// A label standing alone above its row of choices, like a field's label.
void choice_label(std::string_view text) {
    ImGui::PushStyleColor(ImGuiCol_Text, body_text_color());
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
}

void note(std::string_view text) {
    text_wrapped(text);
}

void wifi_security_combo_ui(WifiSecurity& security, Lang lang) {
    const std::array<std::pair<WifiSecurity, std::string_view>, 3> choices = {{
        {WifiSecurity::Wpa, "WPA/WPA2/WPA3"},
        {WifiSecurity::Wep, "WEP"},
        {WifiSecurity::Open, tr(lang, TextKey::SecurityNone)},
    }};
    WrapRow row;
    for (const auto& [value, label] : choices) {
        // RadioButton needs a zero-terminated string, which a string_view does not promise, hence
        // the copy.
        const std::string text(label);
        row.next(radio_width(text.c_str()));
        if (ImGui::RadioButton(text.c_str(), security == value)) {
            security = value;
        }
    }
}

void payment_app_combo_ui(PaymentApp& app) {
    constexpr std::array<PaymentApp, 3> kApps = {PaymentApp::PayPal, PaymentApp::Venmo,
                                                 PaymentApp::CashApp};
    for (std::size_t i = 0; i < kApps.size(); ++i) {
        if (i > 0) {
            ImGui::SameLine();
        }
        const std::string label(payment_app_display_name(kApps[i]));
        // A Selectable of width 0 would stretch over the rest of the line and leave no room for
        // the next app, so each is as wide as its text.
        const ImVec2 size(ImGui::CalcTextSize(label.c_str()).x, 0.0f);
        if (ImGui::Selectable(label.c_str(), app == kApps[i], 0, size)) {
            app = kApps[i];
        }
    }
}

std::string handle_hint(PaymentApp app) {
    switch (app) {
        case PaymentApp::PayPal:
            return fmt::format("{}/YourShop", PAYPAL_LINK_HOST);
        case PaymentApp::Venmo:
            return "@YourShop";
        case PaymentApp::CashApp:
            return "$YourShop";
    }
    // Reached only by a value outside the enumerators; the field then shows no hint.
    return {};
}

// Starts the next column of the table at its top. The toolkit carries the
// text offset of a cell's last line, here a field's frame, into the next
// cell of the row, which would push that cell's label down.
void next_column_from_top() {
    ImGui::TableNextColumn();
    ImGui::GetCurrentWindow()->DC.CurrLineTextBaseOffset = 0.0f;
}

void latitude_field_ui(Lang lang, std::string& lat) {
    next_column_from_top();
    text_field(tr(lang, TextKey::Latitude), lat, "30.6954");
}

void longitude_field_ui(Lang lang, std::string& lng) {
    next_column_from_top();
    text_field(tr(lang, TextKey::Longitude), lng, "-88.0399");
}

// Two columns of 150 points side by side.
void location_fields_ui(Lang lang, std::string& lat, std::string& lng) {
    // Fixed sizing keeps the columns at their set width instead of stretching them, and without
    // outer padding the first field starts at the left edge of the table.
    constexpr ImGuiTableFlags kFlags = ImGuiTableFlags_SizingFixedFit | ImGuiTableFlags_NoPadOuterX;
    if (ImGui::BeginTable("##coordinates", 2, kFlags)) {
        ImGui::TableSetupColumn("lat", ImGuiTableColumnFlags_WidthFixed, kCoordinateWidth);
        ImGui::TableSetupColumn("lng", ImGuiTableColumnFlags_WidthFixed, kCoordinateWidth);
        latitude_field_ui(lang, lat);
        longitude_field_ui(lang, lng);
        // EndTable may be called only when BeginTable returned true, so it belongs inside the
        // `if`.
        ImGui::EndTable();
    }
}

// The fields of each kind, bound to the payload's texts.
struct FormOf {
    Lang lang;

    std::string_view label(TextKey key) const { return tr(lang, key); }

    // std::visit needs a matching overload for each alternative of Payload, so a new kind without
    // a form here does not compile. The payload is taken by reference because the widgets write
    // straight into it.
    void operator()(Link& p) const {
        text_field(label(TextKey::WebAddress), p.url, fmt::format("{}/menu", SAMPLE_SHOP_HOST));
    }
    void operator()(Review& p) const {
        text_field(label(TextKey::ReviewLink), p.url,
                   fmt::format("{}/r/\xE2\x80\xA6/review", REVIEW_LINK_HOST));
    }
    void operator()(Wifi& p) const {
        text_field(label(TextKey::NetworkName), p.ssid, "Cafe Guest");
        // An open network has no password to ask for. The field is merely hidden: text typed
        // earlier stays in the payload and shows again when another security is picked.
        if (p.security != WifiSecurity::Open) {
            text_field(label(TextKey::Password), p.password, "");
        }
        choice_label(label(TextKey::Security));
        wifi_security_combo_ui(p.security, lang);
        ImGui::Checkbox(label(TextKey::HiddenNetwork).data(), &p.hidden);
    }
    void operator()(Contact& p) const {
        text_field(label(TextKey::Name), p.name, "");
        text_field(label(TextKey::Business), p.org, "");
        text_field(label(TextKey::JobTitle), p.title, "");
        text_field(label(TextKey::Phone), p.phone, "");
        text_field(label(TextKey::Email), p.email, "");
        text_field(label(TextKey::Website), p.website, "");
        text_field(label(TextKey::Address), p.address, "");
        text_field(label(TextKey::Note), p.note, "");
    }
    void operator()(Email& p) const {
        text_field(label(TextKey::SendTo), p.to, "");
        text_field(label(TextKey::Subject), p.subject, "");
        text_area(label(TextKey::Message), p.body);
    }
    void operator()(Phone& p) const {
        text_field(label(TextKey::Phone), p.number, "+1 205 555 0100");
    }
    void operator()(Sms& p) const {
        text_field(label(TextKey::Phone), p.number, "");
        text_area(label(TextKey::Message), p.message);
    }
    void operator()(Text& p) const { text_area(label(TextKey::Text), p.text); }
    void operator()(Event& p) const {
        text_field(label(TextKey::EventName), p.title, "Grand opening");
        text_field(label(TextKey::StartDate), p.start_date, "2026-12-20");
        text_field(label(TextKey::StartTime), p.start_time, "7:30 pm");
        text_field(label(TextKey::EndDate), p.end_date, "");
        text_field(label(TextKey::EndTime), p.end_time, "8:30 pm");
        text_field(label(TextKey::Place), p.location, "");
        text_area(label(TextKey::Note), p.note);
    }
    void operator()(Location& p) const {
        text_field(label(TextKey::Address), p.address, "1 Main St, Mobile, AL");
        note(label(TextKey::OrUseCoordinates));
        location_fields_ui(lang, p.lat, p.lng);
    }
    void operator()(Payment& p) const {
        choice_label(label(TextKey::PaymentApp));
        // The app is chosen before the handle field is drawn, so the hint fits a newly clicked app
        // in the same frame.
        payment_app_combo_ui(p.app);
        text_field(label(TextKey::PaymentHandle), p.handle, handle_hint(p.app));
        // As with the Wi-Fi password, an amount typed before the switch stays in the payload while
        // its field is hidden.
        if (p.app != PaymentApp::Venmo) {
            text_field(label(TextKey::Amount), p.amount, "12.50");
        }
        note(label(TextKey::PaymentNote));
    }
};

void editor_panel_frame_closure(App& app, double now) {
    {
        // The braces limit the lifetime of each Card, so the first one ends before the gap is set
        // and the second begins.
        Card card;
        payload_form_ui(app);
    }
    // ImGui has already moved the cursor down by the item spacing, so that is taken off first.
    // With a spacing of 8 the cursor moves 2 further and the gap comes to 10.
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() - ImGui::GetStyle().ItemSpacing.y + kCardGap);
    {
        Card card;
        style_section_ui(app, now);
    }
}

}  // namespace

TextKey kind_label_key(PayloadKind kind) {
    // There is no range check: the kind must be a real enumerator below kPayloadKindCount.
    return kKindLabels[static_cast<std::size_t>(kind)];
}

void choose_kind(App& app, PayloadKind kind) {
    // Without this return, a click on the chip already chosen would wipe what the user has typed.
    if (kind == payload_kind(app.design.payload)) {
        return;
    }
    app.design.payload = empty_payload(kind);
    app.design.name.clear();
    app.opened_code.reset();
}

// Copies the choices into a blank payload of the same kind and compares the two, so only the texts
// can differ. A hidden WEP network with no name or password counts as empty; typing one letter of
// the name makes it false.
bool every_field_empty(const Payload& payload) {
    Payload blank = empty_payload(payload_kind(payload));
    if (const auto* wifi = std::get_if<Wifi>(&payload)) {
        // A choice added to a payload type has to be copied here as well, or changing it would
        // count as typing.
        std::get<Wifi>(blank).security = wifi->security;
        std::get<Wifi>(blank).hidden = wifi->hidden;
    } else if (const auto* payment = std::get_if<Payment>(&payload)) {
        std::get<Payment>(blank).app = payment->app;
    }
    return payload == blank;
}

std::optional<TextKey> form_error_key(const App& app) {
    if (!app.preview) {
        return std::nullopt;
    }
    const auto* error = std::get_if<CoreError>(&*app.preview);
    // Errors of other kinds do not concern the form, and an empty payload gets no message, so a
    // form not yet filled in shows no warning. The payload error is read only once the kind is
    // known to be Payload.
    if (error == nullptr || error->kind != CoreError::Kind::Payload ||
        error->payload_error == PayloadError::Empty) {
        return std::nullopt;
    }
    return core_error_key(*error);
}

void payload_form_ui(App& app) {
    // The picker must run before the visit: a click replaces the payload, and the form drawn below
    // is then already that of the new kind.
    payload_kind_picker_ui(app);
    ImGui::Dummy(ImVec2(0.0f, 6.0f));
    std::visit(FormOf{app.lang}, app.design.payload);
    // Judges the last preview and not the fields just drawn, so the message follows an edit only
    // after the preview has been refreshed.
    if (auto key = form_error_key(app)) {
        ImGui::PushStyleColor(ImGuiCol_Text, warning_text_color());
        note(tr(app.lang, *key));
        ImGui::PopStyleColor();
    }
}

void editor_side_panel_ui(App& app, Frame& frame) {
    // A size of zero in both directions fills the space that is left, and content taller than that
    // scrolls inside the child.
    if (ImGui::BeginChild("##editor_scroll", ImVec2(0.0f, 0.0f), false)) {
        editor_panel_frame_closure(app, frame.now);
    }
    // Unlike EndTable, EndChild must be called even when BeginChild returned false, so it stands
    // outside the `if`.
    ImGui::EndChild();
}

}  // namespace zemlitra
