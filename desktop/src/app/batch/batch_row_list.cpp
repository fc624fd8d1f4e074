/*
 * Lists the parsed batch rows in a table of line number, label and outcome, the outcome being the
 * payload's kind and summary or the reason it failed. The rows are first turned into texts and
 * measured, since the widths decide whether the columns are fixed or share the space and wrap.
 * Only then is the table opened, its columns set up and its cells drawn.
 */
#include "app/batch/batch_row_list.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/card.hpp"
#include "app/make/make.hpp"
#include "app/texts.hpp"
#include "app/theme.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace {

// The texts are made and measured anew on each call, so this also bounds the work of a frame.
constexpr std::size_t kListedRows = 300;
constexpr std::size_t kShownCharacters = 48;

std::string_view shortened(std::string_view text) {
    return prefix_scalars(text, kShownCharacters);
}

// The three texts of a listed row and the colour of the last.
struct ListedRow {
    std::string line;
    // A view into the batch row's label, so the batch rows must not change while the list is in
    // use; the other two texts are owned.
    std::string_view label;
    std::string outcome;
    ImVec4 outcome_color;
};

ListedRow listed_row(Lang lang, const BatchRow& row) {
    ListedRow listed{fmt::format("{} {}", tr(lang, TextKey::Line), row.line),
                     shortened(row.label),
                     {},
                     warning_text_color()};
    // A failed row keeps the warning colour set above; only a good one is recoloured.
    if (!row.result) {
        listed.outcome = tr(lang, payload_error_key(row.result.error()));
        return listed;
    }
    const Payload& payload = *row.result;
    listed.outcome = fmt::format("{} \xC2\xB7 {}", tr(lang, kind_label_key(payload_kind(payload))),
                                 shortened(payload_summary(payload)));
    listed.outcome_color = ok_text_color();
    return listed;
}

void colored_cell(const ImVec4& color, std::string_view text, bool wrapped) {
    ImGui::TableNextColumn();
    ImGui::PushStyleColor(ImGuiCol_Text, color);
    // In ImGui 0 wraps at the column's right edge and a negative value turns wrapping off.
    ImGui::PushTextWrapPos(wrapped ? 0.0f : -1.0f);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
}

float text_width(std::string_view text) {
    return ImGui::CalcTextSize(text.data(), text.data() + text.size()).x;
}

// The widths of the three columns' widest texts.
std::array<float, 3> column_widths(const std::vector<ListedRow>& rows) {
    std::array<float, 3> widths{};
    for (const ListedRow& row : rows) {
        widths[0] = std::max(widths[0], text_width(row.line));
        widths[1] = std::max(widths[1], text_width(row.label));
        widths[2] = std::max(widths[2], text_width(row.outcome));
    }
    return widths;
}

// Each column as wide as its widest text, or, when the three do not fit,
// the label and the outcome sharing what the line numbers leave in the same
// proportion.
void set_up_columns(const std::array<float, 3>& widths, bool wrapped) {
    const ImGuiTableColumnFlags shared =
        wrapped ? ImGuiTableColumnFlags_WidthStretch : ImGuiTableColumnFlags_WidthFixed;
    ImGui::TableSetupColumn("line", ImGuiTableColumnFlags_WidthFixed, widths[0]);
    // For stretched columns the width acts as a weight: 100 and 300 sharing 200 get 50 and 150.
    // The minimum of 1 matters when all texts are empty, since ImGui takes 0 as no width given.
    ImGui::TableSetupColumn("label", shared, std::max(widths[1], 1.0f));
    ImGui::TableSetupColumn("outcome", shared, std::max(widths[2], 1.0f));
}

}  // namespace

void batch_row_list_ui(const App& app) {
    const std::size_t listed = std::min(app.batch_rows.size(), kListedRows);
    std::vector<ListedRow> rows;
    rows.reserve(listed);
    for (std::size_t i = 0; i < listed; ++i) {
        rows.push_back(listed_row(app.lang, app.batch_rows[i]));
    }
    const std::array<float, 3> widths = column_widths(rows);
    // Between two columns the table leaves a cell padding on either side.
    const float gaps = 4.0f * ImGui::GetStyle().CellPadding.x;
    const bool wrapped =
        widths[0] + widths[1] + widths[2] + gaps > ImGui::GetContentRegionAvail().x;
    // EndTable may be called only when BeginTable returned true.
    if (!ImGui::BeginTable("##batch_row_list", 3, ImGuiTableFlags_SizingFixedFit)) {
        return;
    }
    set_up_columns(widths, wrapped);
    for (const ListedRow& row : rows) {
        ImGui::TableNextRow();
        colored_cell(body_text_color(), row.line, false);
        colored_cell(body_text_color(), row.label, wrapped);
        colored_cell(row.outcome_color, row.outcome, wrapped);
    }
    ImGui::EndTable();
}

}  // namespace zemlitra
