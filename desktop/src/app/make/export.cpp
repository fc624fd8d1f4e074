// Saving and copying the current code: PNG, SVG, EPS, the clipboard, and
// the file names, dialogs and writes that the Print and Batch tabs share.

#include "app/make/export.hpp"

#include <fmt/format.h>
#include <imgui.h>

#include <array>

#include "app/make/make.hpp"
#include "app/shell/fit.hpp"
#include "app/shell/texts.hpp"
#include "app/tabs.hpp"
#include "file_io.hpp"
#include "log.hpp"
#include "zemlitra/picture.hpp"
#include "zemlitra/text_pieces.hpp"
#include "zemlitra/unicode.hpp"
#include "zemlitra/vector_docs.hpp"

namespace zemlitra {

namespace {

// Exports the current design as a file or a clipboard picture. PNG and clipboard pictures are
// rendered anew from the design at a fixed size, while SVG and EPS are drawn from the matrix of
// the rendered preview, so without one they do nothing. The file exports build a name from the
// payload, ask for a path and then go through write_export_file, which reports the result and
// saves the library after a successful write. The export row is a table of labels and functions,
// and the index of a clicked button selects the function to run.
constexpr std::uint32_t kPngPixels = 1200;
constexpr std::uint32_t kClipboardPixels = 800;
constexpr float kExportRowWidth = 732.0f;

// The view borrows the bytes without copying them, so they must outlive it.
std::string_view as_text(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A path as text for the log and toasts.
std::string path_text(const std::filesystem::path& path) {
    return to_valid_utf8(path.string());
}

// Null while there is no rendered preview. The matrix belongs to the preview, so the pointer is
// for use at once and not for keeping.
const QrMatrix* preview_matrix(const App& app) {
    const PreviewCode* code = rendered_preview(app);
    return code != nullptr ? &code->code.matrix : nullptr;
}

// Asks for a path for the document and writes it there.
void save_document(App& app, std::string_view extension, std::string_view document, double now) {
    const std::string name = fmt::format("{}.{}", export_file_stem(app), extension);
    if (auto path = ask_save_path(app, name, extension)) {
        write_export_file(app, *path, file_bytes(document), now);
    }
}

// The search starts at the second character, so a leading dot alone is no extension: ".menu" has
// none, while "menu.v2" has one and is left as it is.
bool has_extension(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    return name.size() > 1 && name.find('.', 1) != std::string::npos;
}

// The unused time parameter gives this the signature that the button table needs.
void show_print_tab(App& app, double) {
    app.tab = Tab::Print;
}

// The label is stored as a key and translated when the row is built, so the table can be constexpr
// and serve each language.
struct ExportButton {
    TextKey label;
    void (*action)(App&, double);
};

// The row from left to right; the first is the primary button.
constexpr std::array<ExportButton, 6> kExportButtons = {{
    {TextKey::SavePng, save_png},
    {TextKey::SaveSvg, save_svg},
    {TextKey::SaveEps, save_eps},
    {TextKey::CopyImage, copy_image_to_clipboard},
    {TextKey::SaveToMyCodes, save_to_library},
    {TextKey::PrintIt, show_print_tab},
}};

std::array<RowButton, kExportButtons.size()> export_row_buttons(Lang lang) {
    std::array<RowButton, kExportButtons.size()> buttons;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Keeps the order of kExportButtons, which lets the index of a clicked button be used in
        // that table.
        buttons[i] = RowButton{tr(lang, kExportButtons[i].label), i == 0};
    }
    return buttons;
}

}  // namespace

std::optional<Bitmap> render_current(const App& app, std::uint32_t px) {
    auto rendered = render_design(app.design, px);
    if (!rendered) {
        return std::nullopt;
    }
    return std::move(rendered->image);
}

// Works in two passes: first each character becomes a lower-case letter, a digit or "-", then the
// pieces between the dashes are joined by single ones. A summary "Menu: Today!" turns into
// "menu--today-" and then "qr-menu-today".
std::string export_file_stem(const App& app) {
    std::string mapped;
    for_each_scalar(payload_summary(app.design.payload),
                    [&](const DecodedScalar& decoded, std::size_t) {
                        // Slashes, dots and spaces all end up as dashes, so the summary cannot add
                        // a folder or an extension to the name.
                        if (!is_alphanumeric(decoded)) {
                            mapped += '-';
                        } else if (decoded.scalar < 0x80) {
                            mapped += ascii_lower(static_cast<char>(decoded.scalar));
                        } else {
                            // Only ASCII letters are lowered; others keep their case and are
                            // written back as UTF-8.
                            append_utf8(mapped, decoded.scalar);
                        }
                    });
    std::string joined;
    for (const std::string_view piece : split_pieces(mapped, "-")) {
        // Neighbouring dashes, and those at either end, leave empty pieces; skipping them avoids
        // doubled or trailing dashes.
        if (!piece.empty()) {
            joined += joined.empty() ? "" : "-";
            joined += piece;
        }
    }
    // A summary without a single letter or digit leaves nothing to join, so a fixed name is used.
    return joined.empty() ? "qr-code" : "qr-" + joined;
}

std::optional<std::filesystem::path> ask_save_path(App& app, std::string_view default_name,
                                                   std::string_view extension) {
    const FileFilter filter{unicode_upper(extension), {std::string(extension)}};
    std::optional<std::filesystem::path> start;
    if (app.last_dir && !app.last_dir->empty()) {
        start = std::filesystem::path(*app.last_dir);
    }
    auto path = app.platform.save_file(default_name, filter, start);
    if (!path) {
        return std::nullopt;
    }
    if (!has_extension(*path)) {
        *path += fmt::format(".{}", extension);
    }
    const std::filesystem::path parent = path->parent_path();
    // A path without a folder part clears the remembered folder. This happens as soon as a path is
    // chosen, whether or not the later write succeeds.
    app.last_dir = parent.empty() ? std::nullopt : std::optional<std::string>(parent.string());
    return path;
}

void write_export_file(App& app, const std::filesystem::path& path,
                       std::span<const std::uint8_t> bytes, double now) {
    // An error_code converts to true when it holds an error, so this branch is the failure: it
    // warns and returns before the library is saved.
    if (const std::error_code error = replace_file(path, as_text(bytes), FileAccess::Shared)) {
        log::get(log::Target::App).error("write {}: {}", path_text(path), error.message());
        app.show_toast(std::string(tr(app.lang, TextKey::CouldNotSave)), ToastKind::Warning, now);
        return;
    }
    log::get(log::Target::App).info("saved {}", path_text(path));
    show_saved_toast(app, path, now);
    save_library(app, now);
}

void show_saved_toast(App& app, const std::filesystem::path& path, double now) {
    // The toast shows just the file name; the full path goes to the log.
    app.show_toast(fmt::format("{} · {}", tr(app.lang, TextKey::Saved), path_text(path.filename())),
                   ToastKind::Success, now);
}

void save_png(App& app, double now) {
    auto image = render_current(app, kPngPixels);
    // Rendering comes before the dialog, so a design that does not render never asks for a path.
    if (!image) {
        return;
    }
    const std::string name = export_file_stem(app) + ".png";
    if (auto path = ask_save_path(app, name, "png")) {
        write_export_file(app, *path, encode_png(*image), now);
    }
}

void save_svg(App& app, double now) {
    if (const QrMatrix* matrix = preview_matrix(app)) {
        save_document(app, "svg", render_svg(*matrix, app.design.style, app.design.logo_png), now);
    }
}

void save_eps(App& app, double now) {
    const QrMatrix* matrix = preview_matrix(app);
    if (matrix == nullptr) {
        return;
    }
    std::optional<Bitmap> logo;
    if (app.design.logo_png) {
        // A logo that cannot be decoded is left out and the EPS is still saved. Unlike render_svg,
        // which is given the stored bytes, render_eps is given decoded pixels.
        if (auto decoded = decode_image_bytes(*app.design.logo_png)) {
            logo = std::move(*decoded);
        }
    }
    save_document(app, "eps", render_eps(*matrix, app.design.style, logo), now);
}

void copy_image_to_clipboard(App& app, double now) {
    auto image = render_current(app, kClipboardPixels);
    if (!image) {
        return;
    }
    report_clipboard_copy(app, app.platform.put_clipboard_image(*image), now);
}

void report_clipboard_copy(App& app, bool copied, double now) {
    if (!copied) {
        log::get(log::Target::App).warn("clipboard: {}", "the clipboard cannot be reached");
        app.show_toast(std::string(tr(app.lang, TextKey::CouldNotSave)), ToastKind::Warning, now);
        return;
    }
    app.show_toast(std::string(tr(app.lang, TextKey::Copied)), ToastKind::Success, now);
}

void export_buttons_ui(App& app, double now) {
    const std::array<RowButton, kExportButtons.size()> buttons = export_row_buttons(app.lang);
    if (const auto clicked = centred_button_rows_ui(buttons, kExportRowWidth)) {
        // The buttons were built from this same table, so the index is within its range.
        kExportButtons[*clicked].action(app, now);
    }
}

float export_rows_height(Lang lang, float width) {
    // Uses the same labels and row width as export_buttons_ui, so the height set aside matches the
    // rows that are drawn.
    return centred_button_rows_height(export_row_buttons(lang), kExportRowWidth, width);
}

}  // namespace zemlitra
