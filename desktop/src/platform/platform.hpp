#pragma once

// What the program needs of the desktop: file dialogs, the clipboard, the
// system theme, opening links and the fatal-error box.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zemlitra/model.hpp"

namespace zemlitra {

enum class SystemTheme { Unknown, Dark, Light };

struct FileFilter {
    std::string name;                     // "Image", "PNG", ...
    std::vector<std::string> extensions;  // without the dot
    friend bool operator==(const FileFilter&, const FileFilter&) = default;
};

class Platform {
  public:
    virtual ~Platform() = default;

    // None when the user cancels or no dialog can be shown. Both block.
    virtual std::optional<std::filesystem::path> open_file(const FileFilter& filter) = 0;
    virtual std::optional<std::filesystem::path> save_file(
        std::string_view default_name, const FileFilter& filter,
        const std::optional<std::filesystem::path>& start_dir) = 0;

    // False when the clipboard cannot be reached.
    virtual bool put_clipboard_image(const Bitmap& rgba) = 0;
    virtual bool put_clipboard_text(std::string_view text) = 0;
    // None when the clipboard holds no text or cannot be reached.
    virtual std::optional<std::string> clipboard_text() = 0;
    // An 8-bit RGBA picture, or none.
    virtual std::optional<Bitmap> clipboard_image() = 0;

    virtual SystemTheme system_theme() = 0;

    // Seconds on a steady clock, to tell how long a call such as a dialog took.
    virtual double steady_seconds() = 0;

    // Hands a link or a path to the desktop's opener; silent on failure.
    virtual void open_external(std::string_view target) = 0;

    virtual void show_fatal_box(const char* title, const std::string& text) = 0;

    // Serves pending desktop events without blocking.
    virtual void pump() = 0;
    // True while the platform must be pumped even when the window is idle.
    virtual bool needs_pumping() const = 0;
};

}  // namespace zemlitra
