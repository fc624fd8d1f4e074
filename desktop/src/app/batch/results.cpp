/*
 * Draws the centre of the batch tab: counts of ready and faulty rows, the layout and paper
 * choices, the output buttons or the progress of a run, and the row list below. Without any rows
 * it shows the introduction alone. The choices are written straight into App, where `start_batch`
 * reads them when a button is clicked. While `app.batch_job` is set the progress bar stands in
 * place of the buttons.
 */
#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "app/batch/row_list.hpp"
#include "app/shell/card.hpp"
#include "app/shell/fit.hpp"
#include "app/shell/texts.hpp"
#include "app/shell/theme.hpp"
#include "app/shell/widgets.hpp"
#include "app/tabs.hpp"
#include "zemlitra/text_pieces.hpp"

namespace zemlitra {

namespace {

constexpr float kLeastListedLines = 6.0f;
constexpr float kLeastResultsWidth = 440.0f;

// One radio button: the key of its label and the value it selects.
template <class T>
struct Choice {
    TextKey key;
    T value;
};

constexpr Choice<SheetTemplate> kLayouts[] = {
    {TextKey::Stickers, SheetTemplate::Stickers},  {TextKey::BusinessCards, SheetTemplate::Cards},
    {TextKey::MiniSigns, SheetTemplate::MiniSign}, {TextKey::Flyers, SheetTemplate::Flyer},
    {TextKey::Sign, SheetTemplate::Sign},          {TextKey::TableTent, SheetTemplate::TableTent},
};

struct RowCounts {
    std::size_t ready = 0;
    std::size_t to_fix = 0;
};

RowCounts count_rows(const std::vector<BatchRow>& rows) {
    RowCounts counts;
    for (const BatchRow& row : rows) {
        // The conditional picks which counter to raise, so each row is counted exactly once and
        // the two add up to the number of rows.
        ++(row.result ? counts.ready : counts.to_fix);
    }
    return counts;
}

// Radio buttons over as many rows as they need.
template <class T, std::size_t N>
void radio_rows(Lang lang, const Choice<T> (&choices)[N], T& value) {
    WrapRow row;
    for (const Choice<T>& choice : choices) {
        const std::string label(tr(lang, choice.key));
        // The label is copied into a string because the width and button calls need a
        // null-terminated text. The width goes to the row first, so that it can place the button
        // before it is drawn.
        row.next(radio_width(label.c_str()));
        if (wrapped_radio_button(label.c_str(), value == choice.value)) {
            value = choice.value;
        }
    }
}

// The text with "{n}" replaced by the count.
std::string with_count(Lang lang, TextKey key, std::size_t count) {
    return replace_all(tr(lang, key), "{n}", std::to_string(count));
}

void body_label(TextKey key, Lang lang) {
    const std::string_view text = tr(lang, key);
    ImGui::PushStyleColor(ImGuiCol_Text, body_text_color());
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
}

void batch_layout_combo_ui(App& app) {
    body_label(TextKey::Layout, app.lang);
    radio_rows(app.lang, kLayouts, app.batch_template);
}

void batch_paper_ui(App& app) {
    body_label(TextKey::Paper, app.lang);
    if (ImGui::RadioButton("US Letter", app.sheet.paper == Paper::Letter)) {
        app.sheet.paper = Paper::Letter;
    }
    ImGui::SameLine();
    if (ImGui::RadioButton("A4", app.sheet.paper == Paper::A4)) {
        app.sheet.paper = Paper::A4;
    }
    wrapped_checkbox(tr(app.lang, TextKey::PrintRowNames).data(), &app.batch_print_names);
}

void batch_output_buttons_ui(App& app, Frame& frame, bool has_rows) {
    // The order matters: the click comes back as an index, where 0 is the ZIP file and anything
    // else the PDF.
    const RowButton buttons[] = {{tr(app.lang, TextKey::SaveZip), true},
                                 {tr(app.lang, TextKey::PrintSheetsPdf)}};
    // With no valid row the buttons stay visible but cannot be clicked. Begin and end are called
    // on every path, as the toolkit needs them in pairs.
    ImGui::BeginDisabled(!has_rows);
    if (const auto clicked = button_flow_ui(buttons)) {
        start_batch(app, *clicked == 0 ? BatchOutput::Zip : BatchOutput::Pdf, frame.now);
    }
    ImGui::EndDisabled();
}

void batch_progress_ui(const App& app, const RunningBatch& run) {
    // Read once, so the bar and its text agree even when the worker raises the counter in between.
    const std::uint32_t done = run.progress->load();
    // 3 of 12 rows fill 0.25 of the bar. A total of 0 is divided as 1, and the fraction never
    // passes 1.
    const float fraction = std::min(
        1.0f, static_cast<float>(done) / static_cast<float>(std::max<std::size_t>(run.total, 1)));
    const std::string text =
        fmt::format("{} {} / {}", tr(app.lang, TextKey::Working), done, run.total);
    ImGui::PushStyleColor(ImGuiCol_PlotHistogram, kAccent);
    ImGui::ProgressBar(fraction, ImVec2(-FLT_MIN, 0.0f), text.c_str());
    ImGui::PopStyleColor();
}

void batch_results_ui(App& app, Frame& frame, const RowCounts& counts) {
    status_badge_row_ui(app.fonts, with_count(app.lang, TextKey::CodesReady, counts.ready),
                        ok_text_color(), true);
    if (counts.to_fix > 0) {
        status_badge_row_ui(app.fonts, with_count(app.lang, TextKey::RowsToFix, counts.to_fix),
                            warning_text_color(), false);
    }
    ImGui::Dummy(ImVec2(0.0f, 4.0f));
    batch_layout_combo_ui(app);
    batch_paper_ui(app);
    ImGui::Dummy(ImVec2(0.0f, 4.0f));
    if (app.batch_job) {
        batch_progress_ui(app, *app.batch_job);
    } else {
        batch_output_buttons_ui(app, frame, counts.ready > 0);
    }
}

void batch_intro_ui(const App& app) {
    styled_text_wrapped(app.fonts, FontFamily::Body, kBodySize, body_text_color(),
                        tr(app.lang, TextKey::BatchIntro));
}

}  // namespace

// The width is the same whatever the argument.
float batch_central_least_width(float) {
    return kLeastResultsWidth;
}

void batch_central_ui(App& app, Frame& frame) {
    if (app.batch_rows.empty()) {
        batch_intro_ui(app);
        return;
    }
    {
        // The card lasts until the end of this block, so the spacing and the list come after it
        // and not inside it.
        Card card;
        batch_results_ui(app, frame, count_rows(app.batch_rows));
    }
    ImGui::Dummy(ImVec2(0.0f, 8.0f));
    // When the results leave the list too little room, the panel scrolls.
    const float least = kLeastListedLines * ImGui::GetTextLineHeightWithSpacing();
    // The list takes the height that is left, but at least six lines of text.
    if (ImGui::BeginChild("##batch_rows",
                          ImVec2(0.0f, std::max(least, ImGui::GetContentRegionAvail().y)))) {
        batch_row_list_ui(app);
    }
    // A child window must be ended even when its begin returned false, unlike the tables of the
    // row list.
    ImGui::EndChild();
}

}  // namespace zemlitra
