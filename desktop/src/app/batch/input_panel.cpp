/*
 * Draws the batch input panel and keeps the parsed rows in step with the text typed, pasted or
 * loaded into it. The panel edits `app.batch_input` in place, and `refresh_batch_rows` turns that
 * text into `app.batch_rows`, which the results and the run read. The two halves meet only in the
 * App fields, so rows are as current as the last refresh.
 */
#include <fmt/format.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include "app/shell/texts.hpp"
#include "app/shell/theme.hpp"
#include "app/shell/widgets.hpp"
#include "app/tabs.hpp"
#include "zemlitra/services.hpp"

namespace zemlitra {

namespace {

constexpr float kHeadingSize = 19.0f;
constexpr float kInputRows = 14.0f;

std::string sample_rows() {
    return fmt::format("Table 1, https://{0}/t/1\nTable 2, https://{0}/t/2", SAMPLE_SHOP_HOST);
}

// The hint over an empty multi-line input just drawn.
void draw_hint(std::string_view hint) {
    // The hint starts where typed text would, inside the frame padding. The rectangle is that of
    // the last item, so no other widget may come between the input and this call.
    const ImVec2 padding = ImGui::GetStyle().FramePadding;
    const ImVec2 corner = ImGui::GetItemRectMin();
    ImGui::GetWindowDrawList()->AddText(ImVec2(corner.x + padding.x, corner.y + padding.y),
                                        ImGui::GetColorU32(ImGuiCol_TextDisabled), hint.data(),
                                        hint.data() + hint.size());
}

// Cells pasted from a spreadsheet keep their tabs, and the Tab key types one.
// A paste larger than a batch file may be gives nothing and says so.
void batch_input_ui(App& app, double now) {
    // Room for 14 lines plus the padding above and below: with a line of 15 and a padding of 3
    // that is 14 * 15 + 6 = 216.
    const float height =
        ImGui::GetTextLineHeight() * kInputRows + ImGui::GetStyle().FramePadding.y * 2.0f;
    // Must exist before the input is drawn, since `refused` is asked right after it.
    const PasteLimit limit(app.clipboard, kMaxBatchFileBytes);
    ImGui::InputTextMultiline("##batch_input", field_text(app.batch_input),
                              ImVec2(-FLT_MIN, height), ImGuiInputTextFlags_AllowTabInput);
    if (limit.refused()) {
        show_cannot_use_file(app, now);
    }
    if (app.batch_input.empty()) {
        draw_hint(sample_rows());
    }
}

void batch_input_panel_ui(App& app, Frame& frame) {
    styled_text(app.fonts, FontFamily::Brand, kHeadingSize, body_text_color(),
                tr(app.lang, TextKey::TabBatch));
    styled_text_wrapped(app.fonts, FontFamily::Body, kBodySize, body_text_color(),
                        tr(app.lang, TextKey::BatchIntro));
    ImGui::Dummy(ImVec2(0.0f, 4.0f));
    if (ImGui::Button(std::string(tr(app.lang, TextKey::OpenCsv)).c_str())) {
        open_batch_file(app, frame.now);
    }
    batch_input_ui(app, frame.now);
    styled_text_wrapped(app.fonts, FontFamily::Body, kSmallSize, body_text_color(),
                        tr(app.lang, TextKey::BatchUsesMakeStyle));
}

}  // namespace

void refresh_batch_rows(App& app) {
    // Parsing runs only when the text differs from the text last parsed, so a frame without an
    // edit costs one comparison. The copy is stored after the parse and marks these rows as
    // current.
    if (app.batch_input != app.batch_parsed_text) {
        app.batch_rows = parse_batch(app.batch_input);
        app.batch_parsed_text = app.batch_input;
    }
}

void batch_side_panel_ui(App& app, Frame& frame) {
    batch_input_panel_ui(app, frame);
}

}  // namespace zemlitra
