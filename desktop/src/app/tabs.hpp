#pragma once

// The panels and per-frame steps of the tabs, each in its own file.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.hpp"
#include "zemlitra/model.hpp"

namespace zemlitra {

// Make tab (make/).
void refresh_preview(App& app, Frame& frame);
void editor_side_panel_ui(App& app, Frame& frame);
void editor_central_ui(App& app, Frame& frame);
// True when the window is done.
bool delete_kit_window_ui(App& app, Frame& frame, const std::string& kit_name);

// Print tab (print_tab.cpp).
enum class SheetFormat { Pdf, Png };
void save_sheet(App& app, SheetFormat format, double now);
// The sheet settings' change key; the design's preview key is added by the caller.
std::string sheet_settings_key(const App& app);
// The current sheet's first page at a third of its size in 8-bit RGBA, or
// none when the design does not render.
std::optional<Bitmap> render_current_sheet(App& app);
// True when the sheet settings changed.
bool print_side_panel_ui(App& app, Frame& frame);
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

// Batch input files (batch/batch_file.cpp).
void open_batch_file(App& app, double now);
// Dropped file bytes as the batch input; shows the Batch tab.
void set_batch_text(App& app, std::string_view bytes);

// Batch tab (batch_tab.cpp).
void poll_batch(App& app, Frame& frame);
void batch_side_panel_ui(App& app, Frame& frame);
void batch_central_ui(App& app, Frame& frame);

// Scan tab (scan_tab.cpp).
// Scans the picture, keeps what it held and shows the Scan tab.
void scan_image(App& app, const Bitmap& picture);
void open_scan_picture(App& app, double now);
void scan_side_panel_ui(App& app, Frame& frame);
void scan_results_panel_ui(App& app, Frame& frame);

// My codes tab (my_codes/).
// One thumbnail entry per saved code: new ones empty, surplus ones dropped.
void fit_thumbnails(App& app);
void library_tab_ui(App& app, Frame& frame);
bool delete_code_window_ui(App& app, Frame& frame);

// Shortcuts and dropped files (input.cpp).
void handle_dropped_files(App& app, Frame& frame);
void handle_shortcuts(App& app, Frame& frame);

}  // namespace zemlitra
