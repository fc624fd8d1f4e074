#pragma once

// The panels and per-frame steps of the tabs, each in its own file.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "app/app.hpp"
#include "zemlitra/model.hpp"

namespace zemlitra {

namespace log {
enum class Target;
}

// The preview's rendering of the current design; none when it did not render.
inline const PreviewCode* rendered_preview(const App& app) {
    return app.preview ? std::get_if<PreviewCode>(&*app.preview) : nullptr;
}
inline bool has_rendered_code(const App& app) {
    return rendered_preview(app) != nullptr;
}

// Make tab (make/).
void refresh_preview(App& app, Frame& frame);
void editor_side_panel_ui(App& app, Frame& frame);
void editor_central_ui(App& app, Frame& frame);

// Print tab (print_tab.cpp, print_sheet.cpp).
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

// Batch input files (batch/batch_file.cpp).
inline constexpr std::size_t kMaxBatchFileBytes = 5 * 1024 * 1024;
void open_batch_file(App& app, double now);
// The toast of a file that is of no use: too large, unreadable or unknown.
void show_cannot_use_file(App& app, double now);
// Dropped file bytes as the batch input; shows the Batch tab.
void set_batch_text(App& app, std::string_view bytes);

// Batch tab (batch/).
// Parses the batch input again when it changed since the last parse.
void refresh_batch_rows(App& app);
// Receives the outcome of the run going, if any.
void poll_batch(App& app, Frame& frame);
void batch_side_panel_ui(App& app, Frame& frame);
void batch_central_ui(App& app, Frame& frame);
// The central panel's least width, for the results and their output
// buttons without scrolling.
float batch_central_least_width(float window_width);

// Scan tab (scan_tab.cpp, scan_image.cpp).
// A picture decoded as the Scan tab does it.
struct ScannedPicture {
    std::uint32_t width = 0;  // of the picture itself
    std::uint32_t height = 0;
    Bitmap fitted;  // what the scan decoded
    std::vector<std::string> texts;
};
ScannedPicture scan_picture(const Bitmap& picture);
// Keeps what a scanned picture held and shows the Scan tab.
void show_scanned_picture(App& app, const ScannedPicture& scanned);
// Both.
void scan_image(App& app, const Bitmap& picture);
void open_scan_picture(App& app, double now);
// Scans the clipboard's picture.
void paste_scan_picture(App& app, double now);
void scan_side_panel_ui(App& app, Frame& frame);
void scan_results_panel_ui(App& app, Frame& frame);

// My codes tab (my_codes/).
// One thumbnail entry per saved code: new ones empty, surplus ones dropped.
void fit_thumbnails(App& app);
void library_tab_ui(App& app, Frame& frame);

// Shortcuts and dropped files (input.cpp).
// Logs with the target that a file the user chose or dropped could not be
// read: "open {path}: {reason}".
void log_unread_file(log::Target target, const std::filesystem::path& path,
                     const std::error_code& error);
// The bytes of a file the user chose or dropped, of at most `limit` bytes
// (read_file_within); one that is no regular file is refused and logged.
std::optional<std::string> read_user_file(const std::filesystem::path& path, std::uintmax_t limit,
                                          log::Target target);
void handle_dropped_files(App& app, Frame& frame);
void handle_shortcuts(App& app, Frame& frame);

}  // namespace zemlitra
