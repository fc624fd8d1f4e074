#pragma once

// The Make tab (make/): its entry points, the pieces its files share, and the
// steps behind its widgets, which the tests drive directly.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "app/app.hpp"
#include "app/shell/texts.hpp"

namespace zemlitra {

// The preview of the design (preview.cpp) and the tab's two panels.
void refresh_preview(App& app, Frame& frame);
void editor_side_panel_ui(App& app, Frame& frame);
void editor_central_ui(App& app, Frame& frame);

// Content forms (forms.cpp).
// The chip text of a kind, also the kind's name on a saved code's card.
TextKey kind_label_key(PayloadKind kind);
// A click on a kind's chip: the empty payload of another kind, no name and no
// opened code; the current kind changes nothing.
void choose_kind(App& app, PayloadKind kind);
// True while nothing is typed into the form: every text of the payload is
// empty, whatever its choices (Wi-Fi security and hidden, payment app).
bool every_field_empty(const Payload& payload);
// The content error worded under the form, if the last rendering had one.
std::optional<TextKey> form_error_key(const App& app);
void payload_form_ui(App& app);

// Style panel and logo (style_panel.cpp).
struct ColorPreset {
    Rgb fg;
    Rgb bg;
};
extern const std::array<ColorPreset, 6> kColorPresets;
inline constexpr int kMinMargin = 1;
inline constexpr int kMaxMargin = 8;
void apply_preset(Style& style, const ColorPreset& preset);
// Ticked: no background; unticked: white, whatever it was before.
void set_transparent(Style& style, bool transparent);
void style_section_ui(App& app, double now);

// Brand kits (brand_kits.cpp).
void brand_kits_ui(App& app, double now);
void apply_kit(App& app, std::size_t index);
// The design's style and logo as a kit named by the Kit name field.
void save_kit(App& app, double now);
// "Delete" in the kit's delete window; true when it removed the kit.
bool delete_chosen_kit(App& app);

// Preview (preview.cpp).
// The side of the code in the preview box for the available width and
// height and the height reserved for texts under it.
float preview_side_length(float width, float height, float extra);
// The height that the warnings under the box take.
float preview_text_height(const App& app);
// True when the preview is rendered and reads back as its own text.
bool preview_scans(const App& app);
// The wording of a content error of one field or batch row.
TextKey payload_error_key(PayloadError error);
// The message of a design that does not render.
TextKey core_error_key(const CoreError& error);
// The text with the password of a Wi-Fi network text hidden.
std::string mask_wifi_password(std::string_view text);
void log_scan_mismatch(std::string_view expected, std::string_view got);

// Export row (export.cpp).
void save_svg(App& app, double now);
void save_eps(App& app, double now);
// The six buttons in the designed row of 732 points, or on further centred
// rows when they do not fit.
void export_buttons_ui(App& app, double now);
// The height that the export buttons take in `width`.
float export_rows_height(Lang lang, float width);

}  // namespace zemlitra
