#pragma once

// The Print tab (print/): the sheet and its change key, its rendering and
// saving (sheet.cpp), its wording (sheet_wording.cpp) and its panels (tab.cpp).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.hpp"
#include "zemlitra/page_image.hpp"
#include "zemlitra/sheet.hpp"

namespace zemlitra {

// The print preview waits this long after the last change before it is
// drawn again; a frame is asked for once the wait is over.
inline constexpr double kSheetSettleSeconds = 0.25;
inline constexpr double kSheetRepaintSeconds = 0.26;
// The sheet changed now: the print preview is drawn again once it settles.
void mark_sheet_changed(App& app, Frame& frame);
enum class SheetFormat { Pdf, Png };
// Renders the sheet again and saves it through the save dialog.
void save_sheet(App& app, SheetFormat format, double now);
// The sheet settings' change key; the design's preview key is added by the caller.
std::string sheet_settings_key(const Sheet& sheet);
// The current design on the sheet at full size, or none when it does not render.
std::optional<std::vector<PageImage>> render_current_sheet(const App& app);
// True when the sheet settings changed.
bool print_side_panel_ui(App& app, Frame& frame);
// The central panel's least width, for a sheet preview a third of the
// window wide.
float print_central_least_width(float window_width);
void print_central_ui(App& app, Frame& frame, bool has_code);

// Sheet wording (sheet_wording.cpp).
// Words the sheet's headline and details for the design in the language.
void apply_quick_wording(App& app);
// The chips of ready-made headlines; a click sets the headline, marks the
// wording edited and the sheet settings changed.
void quick_wording_chips_ui(Lang lang, std::string& headline, bool& wording_edited,
                            bool& settings_changed);
// The sheet's detail lines of a details text: split at line feeds, without
// the carriage return before one, blank lines left out.
std::vector<std::string> sheet_detail_lines(std::string_view text);

}  // namespace zemlitra
