// The My codes tab: one card per saved code with its thumbnail, kind, name
// and buttons, or a line saying there is none yet.

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>

#include "app/card.hpp"
#include "app/fit.hpp"
#include "app/make/make.hpp"
#include "app/my_codes/my_codes.hpp"
#include "app/tabs.hpp"
#include "app/widgets.hpp"

namespace zemlitra {

namespace {

constexpr float kCardContentWidth = 200.0f;
constexpr float kCardOuterWidth = kCardContentWidth + 2.0f * 16.0f;
constexpr float kThumbnailSide = 150.0f;
constexpr float kNameWidth = 180.0f;

// What the cards asked for in this frame.
struct CardRequests {
    bool name_changed = false;
    std::optional<std::size_t> open;
    std::optional<std::size_t> remove;
};

// Places an item `width` wide in the middle of the card's content.
void centre_in_card(float left, float width) {
    ImGui::SetCursorPosX(left + std::max(0.0f, (kCardContentWidth - width) / 2.0f));
}

void code_card_buttons(App& app, std::size_t index, float left, CardRequests& requests) {
    const char* open = tr(app.lang, TextKey::Open).data();
    const char* remove = tr(app.lang, TextKey::Delete).data();
    centre_in_card(left,
                   button_width(open) + ImGui::GetStyle().ItemSpacing.x + button_width(remove));
    if (primary_button(open)) {
        requests.open = index;
    }
    ImGui::SameLine();
    if (ImGui::Button(remove)) {
        requests.remove = index;
    }
}

void code_card_closure(App& app, std::size_t index, CardRequests& requests) {
    const float left = ImGui::GetCursorPosX();
    if (const auto& thumbnail = app.thumbnails[index]) {
        centre_in_card(left, kThumbnailSide);
        ImGui::Image(thumbnail->texture.id(), ImVec2(kThumbnailSide, kThumbnailSide));
    }
    Design& code = app.codes[index];
    const char* kind = tr(app.lang, kind_label_key(payload_kind(code.payload))).data();
    centre_in_card(left, ImGui::CalcTextSize(kind).x);
    ImGui::PushStyleColor(ImGuiCol_Text, kAccent);
    ImGui::TextUnformatted(kind);
    ImGui::PopStyleColor();
    centre_in_card(left, kNameWidth);
    ImGui::SetNextItemWidth(kNameWidth);
    ImGui::InputTextWithHint(
        "##name", hint_within(tr(app.lang, TextKey::CodeNameHint), kNameWidth).c_str(), &code.name);
    if (ImGui::IsItemDeactivated()) {
        requests.name_changed = true;
    }
    code_card_buttons(app, index, left, requests);
}

void saved_codes_grid_ui(App& app, CardRequests& requests) {
    WrapRow row;
    for (std::size_t i = 0; i < app.codes.size(); ++i) {
        refresh_thumbnail(app, i);
        row.next(kCardOuterWidth);
        ImGui::PushID(static_cast<int>(i));
        // saved_code_card_ui
        Card card(kCardOuterWidth);
        code_card_closure(app, i, requests);
        ImGui::PopID();
    }
}

void empty_library_ui(App& app) {
    ImGui::Dummy(ImVec2(0.0f, 80.0f));
    styled_text_centred(app.fonts, FontFamily::Body, 16.0f, body_text_color(),
                        tr(app.lang, TextKey::NoSavedCodes));
}

void carry_out(App& app, const CardRequests& requests, double now) {
    if (requests.name_changed) {
        save_library(app, now);
    }
    if (requests.open) {
        open_code(app, *requests.open);
    }
    if (requests.remove) {
        app.delete_code_index = requests.remove;
    }
}

}  // namespace

void library_tab_ui(App& app, Frame& frame) {
    if (app.codes.empty()) {
        empty_library_ui(app);
        return;
    }
    CardRequests requests;
    if (ImGui::BeginChild("##codes_scroll", ImVec2(0.0f, 0.0f), false)) {
        // my_codes_frame_closure
        saved_codes_grid_ui(app, requests);
    }
    ImGui::EndChild();
    carry_out(app, requests, frame.now);
}

}  // namespace zemlitra
