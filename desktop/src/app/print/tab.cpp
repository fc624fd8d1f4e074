/*
 * Draws the two panels of the Print tab. The side panel edits app.sheet in place and hands one
 * `changed` flag up through its helpers to the caller. The central panel shows a notice without a
 * code, a spinner until app.sheet_texture is there, and then the page with its save buttons. The
 * texture is only read here; the save buttons go to save_sheet, which renders the sheet anew.
 */
#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "app/shell/card.hpp"
#include "app/shell/fit.hpp"
#include "app/shell/texts.hpp"
#include "app/shell/theme.hpp"
#include "app/shell/widgets.hpp"
#include "app/tabs.hpp"

namespace zemlitra {

namespace {

constexpr float kSpinnerSide = 28.0f;
constexpr float kSaveRowWidth = 420.0f;
// The room the page leaves beside it, and the central panel's margins.
constexpr float kPageMargin = 40.0f;
constexpr float kCentralMargins = 2.0f * 18.0f;

// Used both for the page's scale and for the central panel's least width. The two must agree, or
// the page could ask for more width than the panel has.
float least_page_width(float window_width) {
    return window_width / 3.0f;
}

// The radio buttons appear in this order. Each entry carries its own template, so the order is
// free to differ from the enum's.
constexpr std::array<std::pair<SheetTemplate, TextKey>, 6> kLayouts = {{
    {SheetTemplate::Sign, TextKey::Sign},
    {SheetTemplate::TableTent, TextKey::TableTent},
    {SheetTemplate::Flyer, TextKey::Flyers},
    {SheetTemplate::MiniSign, TextKey::MiniSigns},
    {SheetTemplate::Cards, TextKey::BusinessCards},
    {SheetTemplate::Stickers, TextKey::Stickers},
}};

void body_label(std::string_view text) {
    ImGui::PushStyleColor(ImGuiCol_Text, body_text_color());
    // With the end pointer given, the text needs no null character, and a percent sign in it is
    // not read as a format.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
}

// A radio button that sets `value` to `choice`; true when it changed it.
template <class T>
bool choice_button(const char* label, T& value, T choice) {
    // A click on the choice already set is no change, so it does not have the sheet drawn again.
    if (wrapped_radio_button(label, value == choice) && value != choice) {
        value = choice;
        return true;
    }
    return false;
}

bool paper_choice_ui(App& app) {
    bool changed = choice_button("US Letter", app.sheet.paper, Paper::Letter);
    ImGui::SameLine();
    // `|=` always runs its right side. With `||` the A4 button would be missing in the frame in
    // which Letter is picked.
    changed |= choice_button("A4", app.sheet.paper, Paper::A4);
    return changed;
}

bool headline_color_ui(App& app) {
    ImGui::AlignTextToFramePadding();
    body_label(tr(app.lang, TextKey::HeadlineColor));
    ImGui::SameLine();
    // The change is found by comparing the colour before and after the editor, which writes into
    // the sheet directly.
    const Rgb before = app.sheet.accent;
    color_edit("##accent", app.sheet.accent, tr(app.lang, TextKey::ColorCurrent),
               tr(app.lang, TextKey::ColorOriginal));
    return app.sheet.accent != before;
}

// The wording fields; an edit of the headline or the details is the user's
// own wording, which new codes no longer overwrite.
bool wording_fields_ui(App& app) {
    bool changed = false;
    if (text_field(tr(app.lang, TextKey::Headline), app.sheet.headline, "")) {
        app.wording_edited = true;
        changed = true;
    }
    if (text_area(tr(app.lang, TextKey::Details), app.sheet_details_text)) {
        app.wording_edited = true;
        // The sheet draws the lines, not the text, so they are split again at each edit.
        app.sheet.details = sheet_detail_lines(app.sheet_details_text);
        changed = true;
    }
    // A footer edit does not count as own wording, because apply_quick_wording never touches the
    // footer.
    changed |= text_field(tr(app.lang, TextKey::Footer), app.sheet.footer, "");
    return changed;
}

bool sheet_settings_ui(App& app) {
    bool changed = false;
    body_label(tr(app.lang, TextKey::Layout));
    for (const auto& [template_, key] : kLayouts) {
        changed |= choice_button(tr(app.lang, key).data(), app.sheet.template_, template_);
    }
    ImGui::Dummy(ImVec2(0.0f, 6.0f));
    body_label(tr(app.lang, TextKey::Paper));
    changed |= paper_choice_ui(app);
    ImGui::Dummy(ImVec2(0.0f, 6.0f));
    body_label(tr(app.lang, TextKey::QuickWording));
    // The chips come before the wording fields, so a headline picked by a click is what the field
    // is given in the same frame.
    quick_wording_chips_ui(app.lang, app.sheet.headline, app.wording_edited, changed);
    changed |= wording_fields_ui(app);
    changed |= headline_color_ui(app);
    changed |= wrapped_checkbox(tr(app.lang, TextKey::CutFoldLines).data(), &app.sheet.guides);
    return changed;
}

bool print_side_frame_closure(App& app) {
    bool changed = false;
    {
        // The card paints its frame when it is destroyed. The block ends before the tip is drawn,
        // which keeps the tip below the card and not inside it.
        const Card card;
        changed = sheet_settings_ui(app);
    }
    ImGui::Dummy(ImVec2(0.0f, 10.0f));
    styled_text_wrapped(app.fonts, FontFamily::Body, kBodySize, body_text_color(),
                        tr(app.lang, TextKey::PrintTip));
    return changed;
}

// The order counts: sheet_save_buttons_ui takes index 0 as PDF and anything else as PNG. The
// height measured for the page uses the same buttons, so both see the same rows.
std::array<RowButton, 2> sheet_save_buttons(Lang lang) {
    return {{{tr(lang, TextKey::SavePdf), true}, {tr(lang, TextKey::SavePng)}}};
}

void sheet_save_buttons_ui(App& app, Frame& frame) {
    if (const auto clicked = centred_button_rows_ui(sheet_save_buttons(app.lang), kSaveRowWidth)) {
        save_sheet(app, *clicked == 0 ? SheetFormat::Pdf : SheetFormat::Png, frame.now);
    }
}

// The page gives up the height of the save buttons' further rows.
void sheet_picture_ui(App& app, Frame& frame, const Texture& texture) {
    const ImVec2 available = ImGui::GetContentRegionAvail();
    const float further_rows =
        centred_button_rows_height(sheet_save_buttons(app.lang), kSaveRowWidth, available.x) -
        ImGui::GetFrameHeight();
    const ImVec2 size = texture.size();
    const float width_scale = (width_beside_scroll_bar() - kPageMargin) / size.x;
    const float height_scale = (available.y - 70.0f - further_rows) / size.y;
    // At least a third of the window wide; the panel then scrolls to the
    // buttons.
    const float least =
        std::min(width_scale, least_page_width(ImGui::GetIO().DisplaySize.x) / size.x);
    // A 1000 by 1300 page with 640 px of width and 720 px of height has a width scale of 0.6 and a
    // height scale of 0.5; a 1200 px window makes `least` 0.4, so 0.5 is used. At 330 px of height
    // the height scale falls to 0.2, `least` wins, and the 520 px high page scrolls. The floor of
    // 0.05 keeps the size positive when the room shrinks to nothing.
    const float scale = std::max({0.05f, least, std::min({1.0f, width_scale, height_scale})});
    const ImVec2 shown(size.x * scale, size.y * scale);
    // The indent is never negative, so a page wider than the room starts at the left edge.
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max(0.0f, (available.x - shown.x) / 2.0f));
    // Taken before the image is drawn, because drawing it moves the cursor on.
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    ImGui::Image(texture.id(), shown);
    // On the page's own edge: a line outside it would be cut off at the top
    // of the panel.
    ImGui::GetWindowDrawList()->AddRect(corner, ImVec2(corner.x + shown.x, corner.y + shown.y),
                                        ImGui::ColorConvertFloat4ToU32(rgb(0xBEBEBE)));
    ImGui::Dummy(ImVec2(0.0f, 10.0f));
    sheet_save_buttons_ui(app, frame);
}

void no_code_notice_ui(App& app) {
    ImGui::Dummy(ImVec2(0.0f, 40.0f));
    styled_text_wrapped(app.fonts, FontFamily::Body, 16.0f, body_text_color(),
                        tr(app.lang, TextKey::FillInDetails));
    if (link_label(tr(app.lang, TextKey::TabMake))) {
        app.tab = Tab::Make;
    }
}

void sheet_preview_ui(App& app, Frame& frame, bool has_code) {
    // Asked before the texture, so a picture left from an earlier design is not shown once there
    // is no code.
    if (!has_code) {
        no_code_notice_ui(app);
    } else if (!app.sheet_texture) {
        ImGui::Dummy(ImVec2(0.0f, 60.0f));
        ImGui::SetCursorPosX(
            ImGui::GetCursorPosX() +
            std::max(0.0f, (ImGui::GetContentRegionAvail().x - kSpinnerSide) / 2.0f));
        spinner(kSpinnerSide, frame.now);
    } else {
        sheet_picture_ui(app, frame, *app.sheet_texture);
    }
}

}  // namespace

bool print_side_panel_ui(App& app, Frame&) {
    // ImGui wants EndChild after each BeginChild, whatever BeginChild returns, so its result is
    // not looked at.
    ImGui::BeginChild("##print_settings");
    const bool changed = print_side_frame_closure(app);
    ImGui::EndChild();
    return changed;
}

// A 1200 px window gives 400 + 40 + 36 = 476 px plus the scroll bar. The bar is counted even when
// it is hidden, so the page keeps its third when the bar appears.
float print_central_least_width(float window_width) {
    return least_page_width(window_width) + kPageMargin + kCentralMargins +
           ImGui::GetStyle().ScrollbarSize;
}

void print_central_ui(App& app, Frame& frame, bool has_code) {
    ImGui::BeginChild("##sheet_preview");
    sheet_preview_ui(app, frame, has_code);
    ImGui::EndChild();
}

}  // namespace zemlitra
