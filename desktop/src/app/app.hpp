#pragma once

// The whole state of the running program: one App, built before the first
// frame and handed to every panel by the frame update.

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/batch/job.hpp"
#include "app/frame.hpp"
#include "app/shell/clipboard.hpp"
#include "app/shell/fonts.hpp"
#include "app/texture.hpp"
#include "platform/platform.hpp"
#include "storage.hpp"
#include "zemlitra/batch_input.hpp"
#include "zemlitra/inspect.hpp"
#include "zemlitra/lang.hpp"
#include "zemlitra/library.hpp"
#include "zemlitra/model.hpp"
#include "zemlitra/render.hpp"
#include "zemlitra/sheet.hpp"

namespace zemlitra {

enum class Tab : std::uint8_t { Make, Print, Batch, Scan, MyCodes };
inline constexpr int kTabCount = 5;

enum class ToastKind : std::uint8_t { Warning, Success };

inline constexpr double kWarningToastSeconds = 6.0;
inline constexpr double kSuccessToastSeconds = 2.5;
// A toast expiring then stays until its close button is pressed.
inline constexpr double kStickyToast = std::numeric_limits<double>::max();

struct Toast {
    std::string text;
    double expires_at = 0.0;
    ToastKind kind = ToastKind::Warning;
};

// The look last applied; None asks the next frame to apply it again.
enum class AppliedLook : std::uint8_t { Light = 0, Dark = 1, None = 2 };

struct PreviewCode {
    RenderedCode code;
    Texture texture;
};
using Preview = std::variant<PreviewCode, CoreError>;

// A saved code's thumbnail with the change key of the design it was made
// from; no texture when that design cannot be rendered.
struct Thumbnail {
    std::string key;
    std::optional<Texture> texture;
    // The code as last compared with `key`, without its logo, of which only
    // the size is kept. A code that still matches them needs no key made
    // again; the bytes of a logo change only when save_to_library replaces
    // its whole code, and that asks for a new comparison with `recheck`.
    Design checked;
    std::optional<std::size_t> logo_size;
    bool recheck = false;
    // The time of the last frame that drew its card or one near it.
    double seen_at = 0.0;
};

// Where the App gets what lies outside it.
struct AppContext {
    Platform& platform;
    TextureLoader& textures;
    Fonts fonts;
    std::filesystem::path data_dir;
};

struct App {
    explicit App(const AppContext& context);

    Platform& platform;
    TextureLoader& textures;
    Fonts fonts;
    LibraryStore store;
    TextClipboard clipboard;

    // The design being edited and its last rendering.
    Design design = default_design();
    std::optional<std::string> preview_key;
    std::optional<Preview> preview;
    std::optional<std::size_t> opened_code;
    bool wording_edited = false;

    // The print sheet and its preview, rebuilt 0.25 s after its last change mark.
    Sheet sheet;
    std::string sheet_details_text;
    bool sheet_dirty = false;
    double sheet_changed_at = 0.0;
    std::optional<std::string> sheet_preview_key;
    std::optional<Texture> sheet_texture;

    // The batch input, its parsed rows and the run going, if any.
    std::string batch_input;
    std::string batch_parsed_text;
    std::vector<BatchRow> batch_rows;
    SheetTemplate batch_template = SheetTemplate::Stickers;
    bool batch_print_names = true;
    std::optional<RunningBatch> batch_job;

    // The last scanned picture and what it held.
    std::optional<Texture> scan_texture;
    std::vector<Inspection> scan_results;
    bool scan_found_nothing = false;

    // The saved library; one thumbnail entry per saved code, none until made
    // and for most cards far from the view.
    std::vector<Design> codes;
    std::vector<std::optional<Thumbnail>> thumbnails;
    std::vector<BrandKit> kits;
    std::optional<std::string> last_dir;
    Theme theme = Theme::System;
    std::optional<Lang> saved_lang;

    std::string kit_name;
    std::optional<std::size_t> delete_code_index;
    std::optional<std::size_t> delete_kit_index;

    std::optional<Texture> icon_texture;
    std::optional<Toast> toast;
    // The platform's steady clock when the update of this frame began.
    double frame_began = 0.0;
    double started_at = -1.0;
    bool about_open = false;
    bool licenses_open = false;
    bool shortcuts_open = false;
    AppliedLook dark_applied = AppliedLook::None;
    Lang lang = Lang::En;
    Tab tab = Tab::Make;

    // `now` is the frame's input time. The toast counts from the moment it
    // is set, which is later by as long as the frame has been held up since
    // it began, by a dialog that waited for the user for instance.
    void show_toast(std::string text, ToastKind kind, double now);
    void show_sticky_notice(std::string text);

    static Design default_design();
};

// Loads the saved library of the data folder and builds the App around it.
std::unique_ptr<App> create_app(const AppContext& context);

// The one operation of each frame.
void update(App& app, Frame& frame);

// Writes the whole library; on failure the toast says so. Returns the error.
std::optional<std::string> save_library(App& app, double now);

}  // namespace zemlitra
