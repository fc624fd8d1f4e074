/*
 * Draws the list of parsed rows, each with its line number, label and outcome. The texts are built
 * and measured first, and the measured widths then choose between a table of three columns and a
 * narrower one with the outcome under the label. All of this is done anew on each call, so the
 * list follows the language, the rows and the panel width without stored state. The limit on
 * listed rows keeps that work bounded.
 */
#include "app/batch/row_list.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/make/make.hpp"
#include "app/shell/card.hpp"
#include "app/shell/fit.hpp"
#include "app/shell/texts.hpp"
#include "app/shell/theme.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace {

constexpr std::size_t kListedRows = 300;
// Counted in Unicode scalars and not in bytes, so a cut never splits a multi-byte character.
constexpr std::size_t kShownCharacters = 48;

std::string_view shortened(std::string_view text) {
    return prefix_scalars(text, kShownCharacters);
}

// The three texts of a listed row and the colour of the last.
struct ListedRow {
    std::string line;
    // A view into the label of the BatchRow and not a copy: `app.batch_rows` must not change while
    // the listed rows are in use.
    std::string_view label;
    std::string outcome;
    ImVec4 outcome_color;
};

// A row starts out in the warning colour; only one with a payload reaches the end, where it gets
// the colour for success. The outcome is then the kind and a shortened summary with a middle dot
// between them, or else the text of the error.
ListedRow listed_row(Lang lang, const BatchRow& row) {
    ListedRow listed{fmt::format("{} {}", tr(lang, TextKey::Line), row.line),
                     shortened(row.label),
                     {},
                     warning_text_color()};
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

void colored_text(const ImVec4& color, std::string_view text) {
    ImGui::PushStyleColor(ImGuiCol_Text, color);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
}

void colored_text_wrapped(const ImVec4& color, std::string_view text) {
    ImGui::PushStyleColor(ImGuiCol_Text, color);
    text_wrapped(text);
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

void one_line_rows(const std::vector<ListedRow>& rows) {
    // The table may be ended only when its begin returned true, hence the early return.
    if (!ImGui::BeginTable("##batch_row_list", 3, ImGuiTableFlags_SizingFixedFit)) {
        return;
    }
    for (const ListedRow& row : rows) {
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        colored_text(body_text_color(), row.line);
        ImGui::TableNextColumn();
        colored_text(body_text_color(), row.label);
        ImGui::TableNextColumn();
        colored_text(row.outcome_color, row.outcome);
    }
    ImGui::EndTable();
}

// The line number, then the label with the outcome under it, both wrapped
// at the list's right edge.
void stacked_rows(const std::vector<ListedRow>& rows, float line_width) {
    if (!ImGui::BeginTable("##batch_row_list", 2, ImGuiTableFlags_SizingFixedFit)) {
        return;
    }
    // The first column is fixed at the widest line number, and the second takes the rest, which
    // gives the wrapped texts their right edge.
    ImGui::TableSetupColumn("line", ImGuiTableColumnFlags_WidthFixed, line_width);
    ImGui::TableSetupColumn("row", ImGuiTableColumnFlags_WidthStretch);
    for (const ListedRow& row : rows) {
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        colored_text(body_text_color(), row.line);
        ImGui::TableNextColumn();
        colored_text_wrapped(body_text_color(), row.label);
        colored_text_wrapped(row.outcome_color, row.outcome);
    }
    ImGui::EndTable();
}

}  // namespace

void batch_row_list_ui(const App& app) {
    // Limits the list alone: the counts above it and the run itself still take rows past the
    // 300th.
    const std::size_t listed = std::min(app.batch_rows.size(), kListedRows);
    std::vector<ListedRow> rows;
    rows.reserve(listed);
    for (std::size_t i = 0; i < listed; ++i) {
        rows.push_back(listed_row(app.lang, app.batch_rows[i]));
    }
    const std::array<float, 3> widths = column_widths(rows);
    // Between two columns the table leaves a cell padding on either side.
    const float gaps = 4.0f * ImGui::GetStyle().CellPadding.x;
    // Widths of 50, 120 and 200 with a cell padding of 4 need 50 + 120 + 200 + 16 = 386. A panel
    // of 400 gets one line per row, one of 380 the stacked form.
    if (widths[0] + widths[1] + widths[2] + gaps <= ImGui::GetContentRegionAvail().x) {
        one_line_rows(rows);
    } else {
        stacked_rows(rows, widths[0]);
    }
}

}  // namespace zemlitra
