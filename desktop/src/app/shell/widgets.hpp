#pragma once

// Small widgets that many screens share. Labels come already translated.

#include <imgui.h>

#include <string>
#include <string_view>

#include "app/shell/fonts.hpp"
#include "zemlitra/model.hpp"

namespace zemlitra {

// A label in the given font, size and colour.
void styled_text(const Fonts& fonts, FontFamily family, float size, const ImVec4& color,
                 std::string_view text);
// The same, wrapped at `width` (the available width when 0).
void styled_text_wrapped(const Fonts& fonts, FontFamily family, float size, const ImVec4& color,
                         std::string_view text, float width = 0.0f);
// The same, centred in the available width; wrapped when it is wider, each
// line centred.
void styled_text_centred(const Fonts& fonts, FontFamily family, float size, const ImVec4& color,
                         std::string_view text);

// The text for a field of the toolkit, which holds C strings: a NUL byte
// would hide the rest of the text and lose it at the next edit, so the text
// loses its NUL bytes first.
std::string* field_text(std::string& text);

// A label above a one-line input over the whole width; true when changed.
bool text_field(std::string_view label, std::string& text, std::string_view hint);

// A label above a multi-line input three rows high; true when changed.
bool text_area(std::string_view label, std::string& text);

// White label on the accent colour in both looks; true when clicked.
bool primary_button(std::string_view label);

// A status line from the cursor: a round badge with a check mark (ok) or an
// exclamation mark, then the text, at size 16 in the colour, wrapped at the
// region's right edge when it is wider.
void status_badge_row_ui(const Fonts& fonts, std::string_view text, const ImVec4& color, bool ok);
// The same status line centred while it fits.
void notice_frame_ui(const Fonts& fonts, std::string_view text, const ImVec4& color, bool ok);

// A swatch of the colour with an edge; a click opens a picker beside which
// the colour being picked and the one it began with are shown under the
// two labels. True when the colour changed.
bool color_edit(const char* id, Rgb& color, std::string_view current_label,
                std::string_view original_label);

// A small "×" button; true when clicked.
inline constexpr const char* kCloseMark = "\xC3\x97";
bool close_button();

// The leading space that centres a badge of 26 and a text of `text_width`.
float notice_lead(float available_width, float text_width);

// A turning arc in the accent colour, `diameter` across.
void spinner(float diameter, double now);

// Text in the link colour, underlined while hovered; true when clicked.
bool link_label(std::string_view text);

}  // namespace zemlitra
