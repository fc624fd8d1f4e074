/*
 * Draws the Scan tab's side panel, with the open and paste buttons and the preview, and its
 * results panel, with a card for each decoded code. Both read what the last scan left in App. The
 * functions that draw a result change nothing in App themselves; they hand a ScanAction up to
 * scan_results_frame_ui, which carries it out after the last card is drawn.
 */
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "app/make/export.hpp"
#include "app/make/make.hpp"
#include "app/shell/card.hpp"
#include "app/shell/fit.hpp"
#include "app/shell/shown_text.hpp"
#include "app/shell/texts.hpp"
#include "app/shell/theme.hpp"
#include "app/shell/widgets.hpp"
#include "app/tabs.hpp"

namespace zemlitra {

namespace {

constexpr float kPictureBox = 360.0f;
constexpr float kBlockRounding = 10.0f;
constexpr std::size_t kMaxTextRows = 8;

enum class ScanAction { None, CopyText, MakeCopy };

// Only links whose warnings say nothing worse than plain http, a short
// link or a dynamic-code service may be made into a code of one's own.
bool offers_static_copy(const Inspection& result) {
    // An empty warning list passes, since all_of is true for it. A result without a payload never
    // passes, and the copy made from it relies on that.
    return result.payload &&
           std::all_of(result.warnings.begin(), result.warnings.end(),
                       [](const UrlWarning& warning) {
                           // These are the kinds let through, so a warning kind added later blocks
                           // the copy until it is named here.
                           return warning.kind == UrlWarning::Kind::PlainHttp ||
                                  warning.kind == UrlWarning::Kind::ShortLink ||
                                  warning.kind == UrlWarning::Kind::DynamicService;
                       });
}

bool is_link(const std::optional<Payload>& payload) {
    return payload &&
           (std::holds_alternative<Link>(*payload) || std::holds_alternative<Review>(*payload));
}

void scan_open_buttons_ui(App& app, Frame& frame) {
    if (primary_button(tr(app.lang, TextKey::OpenPicture))) {
        open_scan_picture(app, frame.now);
    }
    ImGui::SameLine();
    if (ImGui::Button(tr(app.lang, TextKey::PastePicture).data())) {
        paste_scan_picture(app, frame.now);
    }
}

void scanned_picture_ui(const Texture& texture) {
    const ImVec2 size = texture.size();
    // The smaller factor fits both sides into the box and keeps the shape: 480 by 240 becomes 360
    // by 180. The factor may exceed 1, so 100 by 100 grows to 360 by 360.
    const float scale = std::min(kPictureBox / size.x, kPictureBox / size.y);
    ImGui::Image(texture.id(), ImVec2(size.x * scale, size.y * scale));
}

void scan_intro_ui(App& app, Frame& frame) {
    styled_text(app.fonts, FontFamily::Body, kHeadingSize, body_text_color(),
                tr(app.lang, TextKey::TabScan));
    styled_text_wrapped(app.fonts, FontFamily::Body, kBodySize, body_text_color(),
                        tr(app.lang, TextKey::ScanIntro));
    ImGui::Dummy(ImVec2(0.0f, 6.0f));
    scan_open_buttons_ui(app, frame);
    // Looked at after the buttons, so a picture opened in this frame is already the one shown.
    if (app.scan_texture) {
        ImGui::Dummy(ImVec2(0.0f, 8.0f));
        scanned_picture_ui(*app.scan_texture);
    }
}

// The text broken into lines that fit the box, with a scroll bar beside
// them when they are more than the box shows.
std::vector<std::string_view> decoded_text_lines(const std::string& text) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const float box = ImGui::GetContentRegionAvail().x - 2.0f * style.FramePadding.x;
    auto lines = wrapped_lines(*ImGui::GetFont(), ImGui::GetFontSize(), text, box);
    // The scroll bar takes width from the text, so a text of more than 8 lines is wrapped again
    // for the narrower box. A shorter one keeps the full width.
    if (lines.size() > kMaxTextRows) {
        lines =
            wrapped_lines(*ImGui::GetFont(), ImGui::GetFontSize(), text, box - style.ScrollbarSize);
    }
    return lines;
}

// The text as decoded, wrapped to the box: selectable, not editable. A copy
// of a selection takes the decoded bytes behind it, without the wraps.
void decoded_text_view_ui(App& app, const std::string& text) {
    const std::vector<std::string_view> lines = decoded_text_lines(text);
    const ShownText shown(text, lines);
    // Has to live until the field below is drawn, because ImGui handles the copy key inside that
    // call. The text ImGui offers is ignored, since it holds the wraps; without a selection the
    // whole decoded text is copied.
    const CopyFilter copy(app.clipboard, [&](std::string_view) {
        const ImGuiInputTextState* state = ImGui::GetInputTextState(ImGui::GetActiveID());
        if (state == nullptr || !state->HasSelection()) {
            return text;
        }
        // ImGui keeps the selection in the direction it was made. One dragged from 12 back to 5
        // has its start after its end, so the two are put in order first.
        const int first = std::min(state->GetSelectionStart(), state->GetSelectionEnd());
        const int last = std::max(state->GetSelectionStart(), state->GetSelectionEnd());
        return std::string(
            shown.original(static_cast<std::size_t>(first), static_cast<std::size_t>(last)));
    });
    // An empty text still gets one row, and 20 lines get 8 rows and scroll.
    const std::size_t rows = std::clamp<std::size_t>(lines.size(), 1, kMaxTextRows);
    const float height = ImGui::GetTextLineHeight() * static_cast<float>(rows) +
                         ImGui::GetStyle().FramePadding.y * 2.0f;
    // Read-only: the field never writes into the buffer it is given.
    char* buffer = const_cast<char*>(shown.shown().c_str());
    // The size counts the terminating null. The "##text" ID is the same for each result; the
    // PushID in scan_results_frame_ui keeps the fields apart.
    ImGui::InputTextMultiline("##text", buffer, shown.shown().size() + 1, ImVec2(-FLT_MIN, height),
                              ImGuiInputTextFlags_ReadOnly);
}

void warnings_ui(App& app, const Inspection& result) {
    if (!result.warnings.empty()) {
        const ImVec4 amber = warning_text_color();
        styled_text(app.fonts, FontFamily::Bold, 16.0f, amber, tr(app.lang, TextKey::HeadsUp));
        for (const UrlWarning& warning : result.warnings) {
            styled_text_wrapped(app.fonts, FontFamily::Body, kBodySize, amber,
                                "\xE2\x80\xA2 " + url_warning_text(app.lang, warning));
        }
    } else if (is_link(result.payload)) {
        // Only links and reviews get this line. Other content without warnings, such as Wi-Fi,
        // shows nothing here.
        styled_text_wrapped(app.fonts, FontFamily::Body, kBodySize, ok_text_color(),
                            tr(app.lang, TextKey::NoWarningSigns));
    }
}

void inside_this_code_ui(App& app, const Inspection& result) {
    styled_text(app.fonts, FontFamily::Brand, 18.0f, body_text_color(),
                tr(app.lang, TextKey::InsideThisCode));
    // A result without a payload is labelled as text.
    const TextKey kind =
        result.payload ? kind_label_key(payload_kind(*result.payload)) : TextKey::KindText;
    styled_text(app.fonts, FontFamily::Body, kBodySize, kAccent, tr(app.lang, kind));
}

ScanAction scan_result_actions_ui(App& app, const Inspection& result) {
    const RowButton make_copy{tr(app.lang, TextKey::MakeStaticCopy), true};
    const RowButton copy_text{tr(app.lang, TextKey::CopyText)};
    if (!offers_static_copy(result)) {
        // This asks whether there was a click, not which: the single button has index 0, which
        // must still count as one.
        return button_flow_ui({&copy_text, 1}) ? ScanAction::CopyText : ScanAction::None;
    }
    const RowButton both[] = {make_copy, copy_text};
    const auto clicked = button_flow_ui(both);
    // Index 0 is make_copy through the order in `both`; the two have to change together.
    return !clicked        ? ScanAction::None
           : *clicked == 0 ? ScanAction::MakeCopy
                           : ScanAction::CopyText;
}

ScanAction scan_result_body_ui(App& app, const Inspection& result) {
    decoded_text_view_ui(app, result.text);
    warnings_ui(app, result);
    inside_this_code_ui(app, result);
    return scan_result_actions_ui(app, result);
}

// The result's content becomes the design of a new code on the Make tab.
void make_static_copy(App& app, const Payload& payload) {
    // Cloned, because the payload still belongs to the scan result, which stays in the list.
    app.design.payload = clone_payload(payload);
    // The name, the opened code and the edited mark belong to the design being replaced. With the
    // mark cleared, the sheet's wording may follow the new content again.
    app.design.name.clear();
    app.opened_code.reset();
    app.wording_edited = false;
    app.tab = Tab::Make;
}

void scan_results_frame_ui(App& app, Frame& frame) {
    std::optional<std::pair<ScanAction, std::size_t>> clicked;
    ImGui::BeginChild("##scan_results");
    for (std::size_t i = 0; i < app.scan_results.size(); ++i) {
        // The results share their button labels and field ID, so each needs an ID scope of its
        // own.
        ImGui::PushID(static_cast<int>(i));
        ScanAction action = ScanAction::None;
        {
            // The inner block ends the card, and so paints its frame, before the gap below it is
            // added.
            const Card block(0.0f, kBlockRounding);
            action = scan_result_body_ui(app, app.scan_results[i]);
        }
        ImGui::Dummy(ImVec2(0.0f, 8.0f));
        ImGui::PopID();
        // Only noted here, and the first click wins. Acting at once would change the design and
        // the tab while cards are still being drawn.
        if (action != ScanAction::None && !clicked) {
            clicked.emplace(action, i);
        }
    }
    ImGui::EndChild();
    if (!clicked) {
        return;
    }
    // The index still fits, as nothing has changed scan_results since the loop.
    const Inspection& result = app.scan_results[clicked->second];
    if (clicked->first == ScanAction::CopyText) {
        report_clipboard_copy(app, app.platform.put_clipboard_text(result.text), frame.now);
    } else {
        // MakeCopy comes only from a result that offers_static_copy accepted, so the payload is
        // there.
        make_static_copy(app, *result.payload);
    }
}

void drop_hint_ui(App& app) {
    ImGui::Dummy(ImVec2(0.0f, 30.0f));
    styled_text_wrapped(app.fonts, FontFamily::Body, kBodySize, body_text_color(),
                        tr(app.lang, TextKey::DropHint));
}

}  // namespace

void scan_side_panel_ui(App& app, Frame& frame) {
    scan_intro_ui(app, frame);
}

void scan_results_panel_ui(App& app, Frame& frame) {
    // Three cases: scanned without a code, scanned with codes, and nothing scanned yet. The flag
    // is asked first, because the list alone cannot tell the first from the last.
    if (app.scan_found_nothing) {
        ImGui::Dummy(ImVec2(0.0f, 30.0f));
        notice_frame_ui(app.fonts, tr(app.lang, TextKey::NoCodeFound), warning_text_color(), false);
    } else if (!app.scan_results.empty()) {
        scan_results_frame_ui(app, frame);
    } else {
        drop_hint_ui(app);
    }
}

}  // namespace zemlitra
