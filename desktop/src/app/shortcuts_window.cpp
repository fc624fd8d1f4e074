/*
 * Fills a two-column table with the keyboard shortcuts, splitting one translated text into rows
 * with the keys on the left and their meaning on the right.
 */
#include "app/info_text.hpp"
#include "app/texts.hpp"
#include "app/theme.hpp"
#include "app/windows.hpp"

namespace zemlitra {

namespace {

void key_label(const std::string& keys) {
    const ImVec2 size = ImGui::CalcTextSize(keys.c_str());
    const ImVec2 pad(6.0f, 2.0f);
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    // Drawn before the text, which it would otherwise cover. Drawing does not move the cursor, so
    // the next step sets it inside the padding.
    ImGui::GetWindowDrawList()->AddRectFilled(
        corner, ImVec2(corner.x + size.x + 2 * pad.x, corner.y + size.y + 2 * pad.y),
        ImGui::ColorConvertFloat4ToU32(shortcut_key_fill_color()), 6.0f);
    ImGui::SetCursorScreenPos(ImVec2(corner.x + pad.x, corner.y + pad.y));
    ImGui::TextUnformatted(keys.c_str());
}

void shortcuts_text_ui(App& app) {
    ImGui::PushStyleColor(ImGuiCol_Text, body_text_color());
    for (const auto& row : shortcut_rows(tr(app.lang, TextKey::ShortcutList))) {
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        key_label(row.keys);
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(row.description.c_str());
    }
    ImGui::PopStyleColor();
}

}  // namespace

void shortcuts_window_ui(App& app) {
    if (ImGui::BeginTable("shortcuts", 2)) {
        // Runs only when BeginTable returned true; EndTable must be skipped otherwise.
        shortcuts_text_ui(app);
        ImGui::EndTable();
    }
}

}  // namespace zemlitra
