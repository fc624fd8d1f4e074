/*
 * Handles what reaches the window outside its widgets: dropped files and keyboard shortcuts. A
 * dropped file is read whole, then sent by its extension to the batch text or to the picture
 * routes, and the open tab decides whether a picture becomes a logo or is scanned. Shortcuts go
 * through `take_press`, which uses up the key press, and then call the same kind of actions on
 * App. `read_user_file` is the shared way to read a file within a size limit.
 */
#include <imgui.h>

#include <array>
#include <cfloat>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/keys.hpp"
#include "app/make/export.hpp"
#include "app/shell/texts.hpp"
#include "app/tabs.hpp"
#include "file_io.hpp"
#include "log.hpp"
#include "zemlitra/picture.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace {

// The limit for any dropped file, 20 MiB; a list must also keep within `kMaxBatchFileBytes`.
constexpr std::uintmax_t kMaxDroppedFileBytes = 20 * 1024 * 1024;

// The part of the file name after its last dot, lower-cased.
std::string lower_extension(const std::filesystem::path& path) {
    const std::string extension = path.extension().string();
    // The extension comes with its dot, which is cut off: "photo.PNG" gives "png". A name without
    // one gives an empty string, which is neither a list nor a picture.
    return ascii_lower(to_valid_utf8(extension.empty() ? extension : extension.substr(1)));
}

void take_as_logo(App& app, const std::string& bytes, double now) {
    // When the logo is not taken, the tab stays as it is and no success is shown.
    if (!set_logo_from_bytes(app, file_bytes(bytes), now)) {
        return;
    }
    app.tab = Tab::Make;
    app.show_toast(std::string(tr(app.lang, TextKey::LogoAdded)), ToastKind::Success, now);
}

// On the Make tab a picture is a logo, on the Scan tab a picture to scan;
// elsewhere it is scanned when it holds a code and a logo otherwise.
void route_picture(App& app, const std::string& bytes, double now) {
    if (app.tab == Tab::Make) {
        take_as_logo(app, bytes, now);
        return;
    }
    auto picture = decode_image_bytes(file_bytes(bytes));
    if (app.tab == Tab::Scan) {
        if (picture) {
            scan_image(app, *picture);
        } else {
            show_cannot_use_file(app, now);
        }
        return;
    }
    if (picture) {
        const ScannedPicture scanned = scan_picture(*picture);
        if (!scanned.texts.empty()) {
            show_scanned_picture(app, scanned);
            return;
        }
    }
    // Reached both by a picture without a code and by bytes that did not decode.
    take_as_logo(app, bytes, now);
}

bool is_list_extension(const std::string& extension) {
    return extension == "csv" || extension == "tsv" || extension == "txt";
}

bool is_picture_extension(const std::string& extension) {
    constexpr std::array kPictures = {"png", "jpg", "jpeg", "gif", "bmp", "webp"};
    return std::find(kPictures.begin(), kPictures.end(), extension) != kPictures.end();
}

void handle_dropped_file(App& app, const std::filesystem::path& path, double now) {
    const std::string extension = lower_extension(path);
    log::get(log::Target::App).info("dropped {}", to_valid_utf8(path.string()));
    const auto bytes = read_user_file(path, kMaxDroppedFileBytes, log::Target::App);
    if (!bytes) {
        show_cannot_use_file(app, now);
    } else if (is_list_extension(extension)) {
        if (bytes->size() <= kMaxBatchFileBytes) {
            set_batch_text(app, *bytes);
        } else {
            show_cannot_use_file(app, now);
        }
    } else if (is_picture_extension(extension)) {
        route_picture(app, *bytes, now);
    } else {
        show_cannot_use_file(app, now);
    }
}

// True once for a press of the key with exactly these modifiers; the press
// is then used up, so that no widget of this frame sees it.
bool take_press(Key key, bool ctrl, bool shift = false) {
    ImGuiIO& io = ImGui::GetIO();
    const int index = static_cast<int>(key);
    // The modifiers must match exactly, so Ctrl+Shift+C is not taken for Ctrl+C, and a press with
    // Alt is never taken. The `false` leaves out key repeat: holding a key acts once.
    if (io.KeyCtrl != ctrl || io.KeyShift != shift || io.KeyAlt ||
        !ImGui::IsKeyPressed(index, false)) {
        return false;
    }
    io.KeysDownDuration[index] = FLT_MIN;  // held, no longer just pressed
    return true;
}

void open_for_tab(App& app, double now) {
    switch (app.tab) {
        case Tab::Batch:
            open_batch_file(app, now);
            break;
        case Tab::Scan:
            open_scan_picture(app, now);
            break;
        // The tabs other than Batch and Scan open a picture as the logo.
        default:
            add_logo(app, now);
            break;
    }
}

}  // namespace

void log_unread_file(log::Target target, const std::filesystem::path& path,
                     const std::error_code& error) {
    log::get(target).warn("open {}: {}", to_valid_utf8(path.string()), error.message());
}

std::optional<std::string> read_user_file(const std::filesystem::path& path, std::uintmax_t limit,
                                          log::Target target) {
    auto bytes = read_file_within(path, limit);
    if (bytes) {
        return std::move(*bytes);
    }
    if (bytes.error() == not_a_regular_file()) {
        log_unread_file(target, path, bytes.error());
    }
    return std::nullopt;
}

void handle_dropped_files(App& app, Frame& frame) {
    // Files are handled in order, and one may change the tab for the next. Of two pictures without
    // codes dropped on the Batch tab, the first becomes the logo and switches to Make, so the
    // second is taken as a logo without being scanned.
    for (const std::filesystem::path& path : frame.dropped_files) {
        handle_dropped_file(app, path, frame.now);
    }
}

void handle_shortcuts(App& app, Frame& frame) {
    constexpr std::array<std::pair<Key, Tab>, kTabCount> kTabKeys = {{
        {Key::Num1, Tab::Make},
        {Key::Num2, Tab::Print},
        {Key::Num3, Tab::Batch},
        {Key::Num4, Tab::Scan},
        {Key::Num5, Tab::MyCodes},
    }};
    // Tab keys come first, so a save pressed in the same frame already acts on the new tab.
    for (const auto& [key, tab] : kTabKeys) {
        if (take_press(key, true)) {
            app.tab = tab;
        }
    }
    if (take_press(Key::F1, false)) {
        app.shortcuts_open = !app.shortcuts_open;
    }
    const bool code = has_rendered_code(app);
    // The press is taken before the code is checked, so it is used up even when there is nothing
    // to save. With the two swapped, it would reach the widgets in that case.
    if (take_press(Key::S, true) && code) {
        if (app.tab == Tab::Print) {
            save_sheet(app, SheetFormat::Pdf, frame.now);
        } else {
            save_png(app, frame.now);
        }
    }
    if (take_press(Key::C, true, true) && code) {
        copy_image_to_clipboard(app, frame.now);
    }
    if (take_press(Key::D, true) && code) {
        save_to_library(app, frame.now);
    }
    if (take_press(Key::P, true)) {
        app.tab = Tab::Print;
    }
    if (take_press(Key::O, true)) {
        open_for_tab(app, frame.now);
    }
}

}  // namespace zemlitra
