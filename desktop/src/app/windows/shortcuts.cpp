/*
 * Draws the keyboard shortcuts as two columns in the current ImGui window. The rows of the app's
 * language come from lists that are split once and kept, and the widest key combination decides
 * where the descriptions start. Each row is then a tinted key label followed by wrapped text.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "app/shell/fit.hpp"
#include "app/shell/texts.hpp"
#include "app/shell/theme.hpp"
#include "app/windows/info_text.hpp"
#include "app/windows/windows.hpp"

namespace zemlitra {

namespace {

constexpr float kKeyPadX = 6.0f;
constexpr float kKeyPadY = 2.0f;

// The key combination on a tinted background.
void key_label(const std::string& keys) {
    const ImVec2 text = ImGui::CalcTextSize(keys.c_str());
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    const ImVec2 size(text.x + 2.0f * kKeyPadX, text.y + 2.0f * kKeyPadY);
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    draw.AddRectFilled(corner, ImVec2(corner.x + size.x, corner.y + size.y),
                       ImGui::ColorConvertFloat4ToU32(shortcut_key_fill_color()), 6.0f);
    draw.AddText(ImVec2(corner.x + kKeyPadX, corner.y + kKeyPadY),
                 ImGui::ColorConvertFloat4ToU32(body_text_color()), keys.c_str());
    // Drawing through the draw list does not move the layout cursor, so this empty item claims the
    // label's area and gives SameLine an item to follow.
    ImGui::Dummy(size);
}

// Each language's list split into rows once.
const std::vector<ShortcutRow>& shortcut_rows_of(Lang lang) {
    // Filled for all languages on first use and indexed by the language's number, so Lang values
    // have to run from 0 to kLangCount - 1.
    static const auto rows = [] {
        std::array<std::vector<ShortcutRow>, kLangCount> all;
        for (int i = 0; i < kLangCount; ++i) {
            all[static_cast<std::size_t>(i)] =
                shortcut_rows(tr(static_cast<Lang>(i), TextKey::ShortcutList));
        }
        return all;
    }();
    return rows[static_cast<std::size_t>(lang)];
}

// Two columns: the key combinations, then the descriptions wrapped to the
// window's width.
void shortcuts_text_ui(App& app) {
    const auto& rows = shortcut_rows_of(app.lang);
    float keys_width = 0.0f;
    for (const auto& row : rows) {
        keys_width = std::max(keys_width, ImGui::CalcTextSize(row.keys.c_str()).x);
    }
    // With the cursor at 8 and a widest key text of 80, the descriptions start at 8 + 80 + 12 + 12
    // = 112.
    const float description_x = ImGui::GetCursorPosX() + keys_width + kKeyPadX * 2.0f + 12.0f;
    ImGui::PushStyleColor(ImGuiCol_Text, body_text_color());
    for (const auto& row : rows) {
        key_label(row.keys);
        ImGui::SameLine(description_x);
        // Moves the description down by the label's top padding so that both texts sit level.
        ImGui::SetCursorPosY(ImGui::GetCursorPosY() + kKeyPadY);
        text_wrapped(row.description);
    }
    ImGui::PopStyleColor();
}

}  // namespace

void shortcuts_window_ui(App& app) {
    shortcuts_text_ui(app);
}

}  // namespace zemlitra
