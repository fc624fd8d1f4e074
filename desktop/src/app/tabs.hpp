#pragma once

// What the frame update calls: the entry points of the tabs, each in the main
// header of its folder, and the shortcuts and dropped files (input.cpp).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <variant>

#include "app/app.hpp"
#include "app/batch/batch.hpp"
#include "app/make/make.hpp"
#include "app/my_codes/my_codes.hpp"
#include "app/print/print.hpp"
#include "app/scan/scan.hpp"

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
