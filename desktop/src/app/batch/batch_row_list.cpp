#include "app/batch/batch_row_list.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "app/card.hpp"
#include "app/make/make.hpp"
#include "app/texts.hpp"
#include "app/theme.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace {

constexpr std::size_t kListedRows = 300;
constexpr std::size_t kShownCharacters = 48;

std::string_view shortened(std::string_view text) {
    return prefix_scalars(text, kShownCharacters);
}

void colored_cell(const ImVec4& color, std::string_view text) {
    ImGui::PushStyleColor(ImGuiCol_Text, color);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
}

void row_outcome_ui(Lang lang, const BatchRow& row) {
    if (!row.result) {
        colored_cell(warning_text_color(), tr(lang, payload_error_key(row.result.error())));
        return;
    }
    const Payload& payload = *row.result;
    const std::string summary = payload_summary(payload);
    colored_cell(ok_text_color(),
                 fmt::format("{} \xC2\xB7 {}", tr(lang, kind_label_key(payload_kind(payload))),
                             shortened(summary)));
}

}  // namespace

void batch_row_list_ui(const App& app) {
    if (!ImGui::BeginTable("##batch_row_list", 3, ImGuiTableFlags_SizingFixedFit)) {
        return;
    }
    const std::size_t listed = std::min(app.batch_rows.size(), kListedRows);
    for (std::size_t i = 0; i < listed; ++i) {
        const BatchRow& row = app.batch_rows[i];
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        colored_cell(body_text_color(),
                     fmt::format("{} {}", tr(app.lang, TextKey::Line), row.line));
        ImGui::TableNextColumn();
        colored_cell(body_text_color(), shortened(row.label));
        ImGui::TableNextColumn();
        row_outcome_ui(app.lang, row);
    }
    ImGui::EndTable();
}

}  // namespace zemlitra
