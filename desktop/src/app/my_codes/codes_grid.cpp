// The My codes tab: one card per saved code with its thumbnail, kind, name
// and buttons, or a line saying there is none yet. Every card has the same
// height, a thumbnail missing or not, so the cards stand in rows one card
// high; only the rows in view are drawn.

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cmath>

#include "app/make/make.hpp"
#include "app/my_codes/my_codes.hpp"
#include "app/shell/card.hpp"
#include "app/shell/fit.hpp"
#include "app/shell/widgets.hpp"
#include "app/tabs.hpp"

namespace zemlitra {

namespace {

constexpr float kCardContentWidth = 200.0f;
constexpr float kCardOuterWidth = kCardContentWidth + 2.0f * kCardMargin;
constexpr float kThumbnailSide = 150.0f;
constexpr float kNameWidth = 180.0f;

// What the cards asked for in this frame.
struct CardRequests {
    bool name_changed = false;
    std::optional<std::size_t> open;
    std::optional<std::size_t> remove;
    std::optional<std::size_t> editing;  // the card whose name field has the keyboard
};

// The thumbnail or the empty place of one, the kind, the name field and the
// row of buttons, one below the other within the card's margins.
float card_height() {
    return 2.0f * kCardMargin + kThumbnailSide + ImGui::GetTextLineHeight() +
           2.0f * ImGui::GetFrameHeight() + 3.0f * ImGui::GetStyle().ItemSpacing.y;
}

// Where the cards stand: rows of `columns` cards from `origin` on the
// screen, one `pitch` from the next across and down.
struct CardGrid {
    ImVec2 origin;
    ImVec2 pitch;
    std::size_t columns;
    std::size_t count;

    std::size_t rows() const { return (count + columns - 1) / columns; }
    ImVec2 position(std::size_t index) const {
        return {origin.x + static_cast<float>(index % columns) * pitch.x,
                origin.y + static_cast<float>(index / columns) * pitch.y};
    }
    ImVec2 size() const {
        const ImVec2 spacing = ImGui::GetStyle().ItemSpacing;
        return {static_cast<float>(columns) * pitch.x - spacing.x,
                static_cast<float>(rows()) * pitch.y - spacing.y};
    }
    // The cards of the rows that reach into the screen's band from `top`
    // to `bottom`.
    CardRange cards_between(float top, float bottom) const {
        const auto row_at = [&](float y) {
            const float row =
                std::clamp((y - origin.y) / pitch.y, 0.0f, static_cast<float>(rows()));
            return static_cast<std::size_t>(row);
        };
        const std::size_t last = row_at(bottom) + 1;
        return {std::min(count, row_at(top) * columns), std::min(count, last * columns)};
    }
};

CardGrid card_grid(std::size_t count) {
    const ImVec2 spacing = ImGui::GetStyle().ItemSpacing;
    const ImVec2 pitch(kCardOuterWidth + spacing.x, card_height() + spacing.y);
    const float columns = std::floor((width_beside_scroll_bar() + spacing.x) / pitch.x);
    return {ImGui::GetCursorScreenPos(), pitch, static_cast<std::size_t>(std::max(1.0f, columns)),
            count};
}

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
    centre_in_card(left, kThumbnailSide);
    const auto& thumbnail = app.thumbnails[index];
    if (thumbnail && thumbnail->texture) {
        ImGui::Image(thumbnail->texture->id(), ImVec2(kThumbnailSide, kThumbnailSide));
    } else {
        ImGui::Dummy(ImVec2(kThumbnailSide, kThumbnailSide));
    }
    Design& code = app.codes[index];
    const char* kind = tr(app.lang, kind_label_key(payload_kind(code.payload))).data();
    centre_in_card(left, ImGui::CalcTextSize(kind).x);
    ImGui::PushStyleColor(ImGuiCol_Text, kAccent);
    ImGui::TextUnformatted(kind);
    ImGui::PopStyleColor();
    centre_in_card(left, kNameWidth);
    ImGui::SetNextItemWidth(kNameWidth);
    ImGui::InputTextWithHint("##name",
                             hint_within(tr(app.lang, TextKey::CodeNameHint), kNameWidth).c_str(),
                             field_text(code.name));
    if (ImGui::IsItemActive()) {
        requests.editing = index;
    }
    if (ImGui::IsItemDeactivated()) {
        requests.name_changed = true;
    }
    code_card_buttons(app, index, left, requests);
}

void card_ui(App& app, const CardGrid& grid, std::size_t index, CardRequests& requests) {
    ImGui::SetCursorScreenPos(grid.position(index));
    ImGui::PushID(static_cast<int>(index));
    {
        // saved_code_card_ui
        Card card(kCardOuterWidth);
        code_card_closure(app, index, requests);
    }
    ImGui::PopID();
}

void saved_codes_grid_ui(App& app, Frame& frame, CardRequests& requests) {
    ImGuiStorage& storage = *ImGui::GetStateStorage();
    const ImGuiID editing_key = ImGui::GetID("##editing");
    const auto editing = static_cast<std::size_t>(storage.GetInt(editing_key, -1));

    const CardGrid grid = card_grid(app.codes.size());
    const float top = ImGui::GetWindowPos().y;
    const float height = ImGui::GetWindowHeight();
    const CardRange visible = grid.cards_between(top, top + height);
    fill_thumbnails(app, visible, grid.cards_between(top - height, top + 2.0f * height), frame);
    for (std::size_t i = visible.begin; i < visible.end; ++i) {
        card_ui(app, grid, i, requests);
    }
    // A name field keeps the keyboard while its card is scrolled away.
    if (editing < app.codes.size() && (editing < visible.begin || editing >= visible.end)) {
        card_ui(app, grid, editing, requests);
    }
    storage.SetInt(editing_key, requests.editing ? static_cast<int>(*requests.editing) : -1);
    ImGui::SetCursorScreenPos(grid.origin);
    ImGui::Dummy(grid.size());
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
        saved_codes_grid_ui(app, frame, requests);
    }
    ImGui::EndChild();
    carry_out(app, requests, frame.now);
}

}  // namespace zemlitra
