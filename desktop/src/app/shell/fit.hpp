#pragma once

// What gives way when a row does not fit the room it has: text broken into
// lines, button labels over several lines, radio buttons and check boxes
// whose labels wrap, rows that go on to further lines, rows of buttons that
// flow onto further rows, and labels of windows kept inside the display.

#include <imgui.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zemlitra {

// The text broken into lines no wider than `width` at `size` points: at its
// line feeds, and where a line would pass the width, after a space or, only
// in a word wider than a line by itself, between two characters. Each line
// keeps the spaces that follow it, so the lines together hold the whole text
// but for its line feeds.
std::vector<std::string_view> wrapped_lines(const ImFont& font, float size, std::string_view text,
                                            float width);
// The line without the spaces at its end.
std::string_view without_trailing_spaces(std::string_view line);
// The text in the current font and colour, broken as wrapped_lines breaks it
// at `width` (the rest of the region's width when 0), as one item.
void text_wrapped(std::string_view text, float width = 0.0f);

// The text as it fits `width` in the current font: whole, or cut after a
// character and ended with "…".
std::string text_within(std::string_view text, float width);
// The hint of a one-line field `width` wide, frame included, as it fits.
std::string hint_within(std::string_view hint, float width);

// The width of a framed button with this label.
float button_width(const char* label);
// The width of a radio button with this label.
float radio_width(const char* label);

// The label of a button at most `width` wide, frame included: the label
// itself when it fits, otherwise its lines wrapped to fit, with the label as
// the button's identifier.
std::string fitted_label(std::string_view label, float width);

// A radio button and a check box as the toolkit draws them when they fit the
// rest of the line; otherwise the label wraps at the right edge of the
// region, and a click on it acts as one on the control.
bool wrapped_radio_button(const char* label, bool active);
bool wrapped_checkbox(const char* label, bool* value);

// Places the items of one row from left to right, going on to a new line
// when the next item would pass the right edge of the available region.
class WrapRow {
  public:
    explicit WrapRow(float spacing_x = -1.0f);
    // Call before each item, with its width.
    void next(float item_width);

  private:
    float right_;
    float spacing_;
    bool first_ = true;
};

// One button of a row: the accent primary button or a plain one.
struct RowButton {
    std::string_view label;
    bool primary = false;
};

// The buttons from left to right, going on to a new line where the next
// one does not fit; a label wider than the region wraps. The index of the
// button clicked in this frame.
std::optional<std::size_t> button_flow_ui(std::span<const RowButton> buttons);

// The buttons in one row that begins `(available width - row_width) / 2`
// from the left (at least 0, rounded to 1/32) while they fit that way;
// otherwise each row centred on its own, on as few rows as they need and as
// evenly filled as can be. The index of the button clicked in this frame.
std::optional<std::size_t> centred_button_rows_ui(std::span<const RowButton> buttons,
                                                  float row_width);
// The height that centred_button_rows_ui takes in `width`, from the top of
// its first row to the bottom of its last.
float centred_button_rows_height(std::span<const RowButton> buttons, float row_width, float width);

// The available width less a vertical scroll bar's, whether one shows or
// not: a size taken from it stays when the bar comes or goes, so it never
// decides whether the bar is needed.
float width_beside_scroll_bar();

// A label that wraps before the auto-sized window holding it would pass
// the display's edge.
void label_within_display(std::string_view text);

}  // namespace zemlitra
