#pragma once

// The operations behind the Make tab's export row, shared with the Print and
// Batch tabs and the keyboard shortcuts. Every `now` is the frame's input
// time in seconds; toasts set here expire relative to it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/app.hpp"

namespace zemlitra {

// The current design rendered at `px`, only its picture; none when it does
// not render.
std::optional<Bitmap> render_current(const App& app, std::uint32_t px);

// The file-name stem proposed for the current design: "qr-" and its summary.
std::string export_file_stem(const App& app);

// The save dialog in the last folder; the chosen path with the extension
// added when it has none. Sets `last_dir`; none when cancelled.
std::optional<std::filesystem::path> ask_save_path(App& app, std::string_view default_name,
                                                   std::string_view extension);

// Writes the file without ever leaving a cut-off one, logs, shows the toast
// and saves the library on success.
void write_export_file(App& app, const std::filesystem::path& path,
                       std::span<const std::uint8_t> bytes, double now);
// The "Saved" toast with the file name of the path.
void show_saved_toast(App& app, const std::filesystem::path& path, double now);

void save_png(App& app, double now);
void copy_image_to_clipboard(App& app, double now);
// The toast of a copy to the clipboard, and the log line when it failed.
void report_clipboard_copy(App& app, bool copied, double now);
void save_to_library(App& app, double now);
// The open dialog for a logo picture.
void add_logo(App& app, double now);
// The picture as the design's logo; false, with the toast of a bad picture,
// when it cannot be one.
bool set_logo_from_bytes(App& app, std::span<const std::uint8_t> bytes, double now);

}  // namespace zemlitra
