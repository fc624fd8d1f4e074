/*
 * Measures text in ImGui fonts and rearranges what is too wide. Wrapping rests on line_end, which
 * finds where one line stops; wrapped_lines repeats it over the text, and text_wrapped and
 * fitted_label join the lines again for drawing. Rows of buttons take one of two paths: WrapRow
 * decides item by item while drawing, whereas lay_out_rows settles all rows beforehand. Drawing
 * and measuring centred rows both go through lay_out_rows, so they agree when given the same
 * buttons and widths.
 */
#include "app/shell/fit.hpp"

#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "app/shell/widgets.hpp"
#include "zemlitra/text_pieces.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace {

// Where the line of `piece` that starts at `begin` ends: after the spaces
// that follow its last word within the width or, when its first word alone
// is wider, after the last character that fits (at least one).
std::size_t line_end(const ImFont& font, float scale, std::string_view piece, std::size_t begin,
                     float width) {
    // With a width of 50 and characters 10 wide, "ab cdef" reaches 50 after "d"; "e" would pass
    // it, so the end is 3, just after the space, and "cdef" starts the next line.
    float x = 0.0f;
    std::optional<std::size_t> after_spaces;
    for (std::size_t at = begin; at < piece.size();) {
        if (piece[at] == ' ') {
            // Spaces add to x but are not checked against the width, so a run of them may hang
            // past the edge instead of starting the next line.
            while (at < piece.size() && piece[at] == ' ') {
                x += font.GetCharAdvance(' ') * scale;
                ++at;
            }
            after_spaces = at;
            continue;
        }
        // A scalar beyond what ImWchar can hold is measured as the replacement character, which
        // ImGui draws in its place.
        const DecodedScalar decoded = decode_utf8(piece, at);
        const char32_t shown = decoded.scalar <= IM_UNICODE_CODEPOINT_MAX
                                   ? decoded.scalar
                                   : IM_UNICODE_CODEPOINT_INVALID;
        const float advance = font.GetCharAdvance(static_cast<ImWchar>(shown)) * scale;
        if (x + advance > width) {
            if (after_spaces) {
                return *after_spaces;
            }
            // Taking one character even when it is too wide keeps the loop in wrapped_lines moving
            // forward; an end equal to begin would repeat forever.
            return at > begin ? at : at + decoded.length;
        }
        x += advance;
        at += decoded.length;
    }
    return piece.size();
}

float rounded_to_32th(float value) {
    // For example, 10.02 becomes 321 / 32 = 10.03125.
    return std::round(value * 32.0f) / 32.0f;
}

bool row_button(const RowButton& button, const std::string& label) {
    return button.primary ? primary_button(label) : ImGui::Button(label.c_str());
}

// The control with a hidden label, then the label wrapped at the region's
// right edge; a click on the label counts as one on the control.
template <class Control>
bool with_wrapped_label(const char* label, Control control) {
    // The label's identifier scope keeps controls apart although each is named "##control".
    ImGui::PushID(label);
    ImGui::BeginGroup();
    bool clicked = control("##control");
    ImGui::SameLine(0.0f, ImGui::GetStyle().ItemInnerSpacing.x);
    text_wrapped(label);
    // Asked before EndGroup, while the text is still the last item; afterwards the last item would
    // be the whole group, control included.
    const bool label_clicked = ImGui::IsItemClicked();
    ImGui::EndGroup();
    ImGui::PopID();
    return clicked || label_clicked;
}

// The buttons' labels as they fit the width, and where each row ends.
struct ButtonRows {
    std::vector<std::string> labels;
    std::vector<float> widths;
    // Ends of {2, 3} mean buttons 0 and 1 on the first row and button 2 on the second.
    std::vector<std::size_t> ends;   // one past each row's last button
    std::optional<float> part_lead;  // the lead of the one designed row
};

float span_width(const ButtonRows& rows, std::size_t begin, std::size_t end) {
    float width = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
        width += rows.widths[i];
    }
    // Needs at least one button: the count is unsigned, and an empty span would wrap around.
    return width + ImGui::GetStyle().ItemSpacing.x * static_cast<float>(end - begin - 1);
}

// The rows of one way to break the buttons (a bit set after button i breaks
// the row there), or none when a row of several buttons is too wide.
std::optional<std::vector<std::size_t>> broken_rows(const ButtonRows& rows, unsigned breaks,
                                                    float width, float& widest) {
    std::vector<std::size_t> ends;
    widest = 0.0f;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < rows.widths.size(); ++i) {
        // For three buttons, breaks = 1 sets only the bit after button 0 and gives ends {1, 3}.
        // The last button closes its row whatever the bits say.
        if (i + 1 < rows.widths.size() && ((breaks >> i) & 1u) == 0) {
            continue;
        }
        const float row = span_width(rows, begin, i + 1);
        // A lone button passes even when too wide, so one button per row is always accepted and
        // lay_out_rows finds a layout for any width.
        if (row > width && i > begin) {
            return std::nullopt;
        }
        widest = std::max(widest, row);
        ends.push_back(i + 1);
        begin = i + 1;
    }
    return ends;
}

ButtonRows lay_out_rows(std::span<const RowButton> buttons, float row_width, float width) {
    ButtonRows rows;
    for (const RowButton& button : buttons) {
        // Labels are fitted before rows are chosen, because a wrapped label changes the button's
        // width.
        rows.labels.push_back(fitted_label(button.label, width));
        rows.widths.push_back(button_width(rows.labels.back().c_str()));
    }
    // A handful of buttons: every way to break them into rows is tried.
    const std::size_t count = buttons.size();
    if (count == 0) {
        return rows;
    }
    const float lead = rounded_to_32th(std::max((width - row_width) / 2.0f, 0.0f));
    // The lead comes from row_width, not from the buttons' real width. With 400 available and a
    // row_width of 300 it is 50: buttons 340 wide in total still fit at 390, but 360 would reach
    // 410 and go on to the search below.
    if (lead + span_width(rows, 0, count) <= width) {
        rows.ends = {count};
        rows.part_lead = lead;
        return rows;
    }
    float best_widest = FLT_MAX;
    for (unsigned breaks = 0; breaks < (1u << (count - 1)); ++breaks) {
        float widest = 0.0f;
        auto ends = broken_rows(rows, breaks, width, widest);
        // Fewer rows win first, then the narrower widest row. Four buttons of 100 with spacing 10
        // in a width of 330 need two rows: 3 + 1 has a widest row of 320, 2 + 2 one of 210, so 2 +
        // 2 is kept.
        if (ends && (rows.ends.empty() || ends->size() < rows.ends.size() ||
                     (ends->size() == rows.ends.size() && widest < best_widest))) {
            rows.ends = std::move(*ends);
            best_widest = widest;
        }
    }
    return rows;
}

}  // namespace

std::vector<std::string_view> wrapped_lines(const ImFont& font, float size, std::string_view text,
                                            float width) {
    std::vector<std::string_view> lines;
    // Character advances are stored for the font's own size and need scaling to the requested one.
    const float scale = size / font.FontSize;
    for (const std::string_view piece : split_pieces(text, "\n")) {
        std::size_t begin = 0;
        // The body runs once even for an empty piece, so a blank line between two line feeds stays
        // as an empty line.
        do {
            const std::size_t end = line_end(font, scale, piece, begin, width);
            lines.push_back(piece.substr(begin, end - begin));
            begin = end;
        } while (begin < piece.size());
    }
    return lines;
}

void text_wrapped(std::string_view text, float width) {
    const float room = width > 0.0f ? width : ImGui::GetContentRegionAvail().x;
    // One joined string makes one ImGui item, which lets with_wrapped_label test a click on all
    // lines at once.
    std::string joined;
    bool first = true;
    for (const std::string_view line :
         wrapped_lines(*ImGui::GetFont(), ImGui::GetFontSize(), text, std::max(1.0f, room))) {
        joined += std::exchange(first, false) ? "" : "\n";
        joined += without_trailing_spaces(line);
    }
    ImGui::TextUnformatted(joined.data(), joined.data() + joined.size());
}

std::string_view without_trailing_spaces(std::string_view line) {
    while (!line.empty() && line.back() == ' ') {
        line.remove_suffix(1);
    }
    return line;
}

std::string text_within(std::string_view text, float width) {
    const auto width_of = [](std::string_view part) {
        return ImGui::CalcTextSize(part.data(), part.data() + part.size()).x;
    };
    if (width_of(text) <= width) {
        return std::string(text);
    }
    constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
    // May be negative in a very narrow field; then no character is kept and the ellipsis stands
    // alone.
    const float room = width - width_of(kEllipsis);
    std::size_t end = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t next = at + decode_utf8(text, at).length;
        if (width_of(text.substr(0, next)) > room) {
            break;
        }
        end = at = next;
    }
    return std::string(without_trailing_spaces(text.substr(0, end))) + std::string(kEllipsis);
}

std::string hint_within(std::string_view hint, float width) {
    return text_within(hint, width - 2.0f * ImGui::GetStyle().FramePadding.x);
}

float button_width(const char* label) {
    // The true argument leaves out what follows "##", so the identifier added by fitted_label
    // takes no width.
    return ImGui::CalcTextSize(label, nullptr, true).x + 2.0f * ImGui::GetStyle().FramePadding.x;
}

float radio_width(const char* label) {
    return ImGui::GetFrameHeight() + ImGui::GetStyle().ItemInnerSpacing.x +
           ImGui::CalcTextSize(label, nullptr, true).x;
}

std::string fitted_label(std::string_view label, float width) {
    std::string whole(label);
    if (button_width(whole.c_str()) <= width) {
        return whole;
    }
    const float room = std::max(1.0f, width - 2.0f * ImGui::GetStyle().FramePadding.x);
    std::string wrapped;
    for (const std::string_view line :
         wrapped_lines(*ImGui::GetFont(), ImGui::GetFontSize(), label, room)) {
        wrapped += wrapped.empty() ? "" : "\n";
        wrapped += without_trailing_spaces(line);
    }
    // ImGui shows nothing from "###" on and builds the identifier from that part, so it stays the
    // same when a new width moves the line breaks.
    return wrapped + "###" + whole;
}

bool wrapped_radio_button(const char* label, bool active) {
    if (radio_width(label) <= ImGui::GetContentRegionAvail().x) {
        return ImGui::RadioButton(label, active);
    }
    return with_wrapped_label(label,
                              [&](const char* id) { return ImGui::RadioButton(id, active); });
}

bool wrapped_checkbox(const char* label, bool* value) {
    if (radio_width(label) <= ImGui::GetContentRegionAvail().x) {
        return ImGui::Checkbox(label, value);
    }
    const bool before = *value;
    // A click on the box has already changed the value through the pointer; only a click on the
    // label leaves it unchanged and needs the flip here.
    if (with_wrapped_label(label, [&](const char* id) { return ImGui::Checkbox(id, value); }) &&
        *value == before) {
        *value = !before;  // the label was clicked
    }
    return *value != before;
}

// The right edge is taken once, from the cursor's position now, so the row must be created where
// its first item will start.
WrapRow::WrapRow(float spacing_x)
    : right_(ImGui::GetCursorScreenPos().x + ImGui::GetContentRegionAvail().x),
      spacing_(spacing_x >= 0.0f ? spacing_x : ImGui::GetStyle().ItemSpacing.x) {}

void WrapRow::next(float item_width) {
    if (std::exchange(first_, false)) {
        return;
    }
    // Reads the item drawn last, so the previous item must be finished before this call. With the
    // edge at 300, an item ending at 200 and a spacing of 8, a width of 92 stays on the line; 93
    // wraps, simply because SameLine is not called.
    const float x = ImGui::GetItemRectMax().x + spacing_;
    if (x + item_width <= right_) {
        ImGui::SameLine(0.0f, spacing_);
    }
}

std::optional<std::size_t> button_flow_ui(std::span<const RowButton> buttons) {
    const float width = ImGui::GetContentRegionAvail().x;
    std::optional<std::size_t> clicked;
    WrapRow row;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const std::string label = fitted_label(buttons[i].label, width);
        row.next(button_width(label.c_str()));
        if (row_button(buttons[i], label)) {
            clicked = i;
        }
    }
    return clicked;
}

std::optional<std::size_t> centred_button_rows_ui(std::span<const RowButton> buttons,
                                                  float row_width) {
    const float width = ImGui::GetContentRegionAvail().x;
    const float left = ImGui::GetCursorPosX();
    const ButtonRows rows = lay_out_rows(buttons, row_width, width);
    std::optional<std::size_t> clicked;
    std::size_t begin = 0;
    for (const std::size_t end : rows.ends) {
        // The single designed row uses its own lead; otherwise each row is centred by its real
        // width.
        const float lead = rows.part_lead.value_or(
            rounded_to_32th(std::max((width - span_width(rows, begin, end)) / 2.0f, 0.0f)));
        // Each row is placed from the starting position saved above, since a new line returns the
        // cursor to the region's left edge.
        ImGui::SetCursorPosX(left + lead);
        for (std::size_t i = begin; i < end; ++i) {
            if (i > begin) {
                ImGui::SameLine();
            }
            if (row_button(buttons[i], rows.labels[i])) {
                clicked = i;
            }
        }
        begin = end;
    }
    return clicked;
}

float centred_button_rows_height(std::span<const RowButton> buttons, float row_width, float width) {
    const ButtonRows rows = lay_out_rows(buttons, row_width, width);
    const ImGuiStyle& style = ImGui::GetStyle();
    float height = 0.0f;
    std::size_t begin = 0;
    for (const std::size_t end : rows.ends) {
        float row = 0.0f;
        for (std::size_t i = begin; i < end; ++i) {
            // The tallest label sets the row's height, as a wrapped one spans several lines.
            row = std::max(row, ImGui::CalcTextSize(rows.labels[i].c_str(), nullptr, true).y);
        }
        height += (begin > 0 ? style.ItemSpacing.y : 0.0f) + row + 2.0f * style.FramePadding.y;
        begin = end;
    }
    return height;
}

float width_beside_scroll_bar() {
    // A visible bar has already narrowed the available region, so it is subtracted only while
    // hidden: with a bar of 14, both 300 without it and 286 beside it give 286.
    const float bar =
        ImGui::GetCurrentWindow()->ScrollbarY ? 0.0f : ImGui::GetStyle().ScrollbarSize;
    return ImGui::GetContentRegionAvail().x - bar;
}

void label_within_display(std::string_view text) {
    const ImGuiStyle& style = ImGui::GetStyle();
    // The limit comes from the display because an auto-sized window takes its width from its
    // contents, so its own region can't serve as a bound.
    const float room = ImGui::GetIO().DisplaySize.x -
                       2.0f * (style.WindowPadding.x + style.DisplaySafeAreaPadding.x);
    const float width = ImGui::CalcTextSize(text.data(), text.data() + text.size()).x;
    text_wrapped(text, std::min(width, room));
}

}  // namespace zemlitra
