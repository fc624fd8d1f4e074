/*
 * Runs one frame of the application. For a short time after the start, update() shows just the
 * loading screen; after that it brings the previews and the theme up to date, handles input and
 * batch progress, and then draws the bars, the current tab's panels, the open windows and the
 * toast. The steps share their state through App, while Frame brings the time and takes requests
 * for another repaint. State is settled before drawing, so that the panels show this frame's
 * values.
 */
#include <fmt/format.h>

#include "app/app.hpp"
#include "app/shell/panels.hpp"
#include "app/shell/texts.hpp"
#include "app/shell/theme.hpp"
#include "app/tabs.hpp"
#include "app/windows/windows.hpp"
#include "zemlitra/resample.hpp"

namespace zemlitra {

namespace {

constexpr double kToastRepaintSeconds = 0.25;
constexpr float kSidePanelWidth = 400.0f;
constexpr float kBatchPanelWidth = 430.0f;
// A side panel that gives way to its central panel keeps at least this.
constexpr float kLeastSideWidth = 250.0f;
constexpr float kSideMargins = 2.0f * 14.0f;

// The page at a third of its width and height, smoothed.
Bitmap reduced_to_third(PageImage page) {
    // The pixels are moved out of the page, not copied. A width of 2480 becomes 826, and a side
    // under 3 pixels still keeps 1.
    const Bitmap rgb{page.width, page.height, PixelFormat::Rgb8, std::move(page.pixels)};
    return resize(rgb, std::max(1u, rgb.width / 3), std::max(1u, rgb.height / 3),
                  ResizeFilter::Triangle);
}

void rebuild_print_preview(App& app) {
    // Joins the sheet's settings with the preview key, so that a change to either makes the
    // picture stale. With an equal key and a texture at hand, the rendering is skipped.
    std::string key = sheet_settings_key(app.sheet) + app.preview_key.value_or("");
    if (app.sheet_texture && app.sheet_preview_key == key) {
        return;
    }
    std::optional<std::vector<PageImage>> pages = render_current_sheet(app);
    if (!pages || pages->empty()) {
        // Both go together, so that no old sheet stays on show and the next rebuild doesn't take
        // it for current.
        app.sheet_texture.reset();
        app.sheet_preview_key.reset();
        return;
    }
    // Just the first page is shown. Emplacing destroys the old texture first, which releases its
    // id.
    app.sheet_texture.emplace(app.textures, reduced_to_third(std::move(pages->front())));
    app.sheet_preview_key = std::move(key);
}

// Waits until the sheet has been left alone for the settle time, so that a run of quick edits
// costs one rendering. Each newer sheet_changed_at starts the wait again.
void print_preview_step(App& app, Frame& frame) {
    if (!app.sheet_dirty) {
        return;
    }
    if (frame.now - app.sheet_changed_at < kSheetSettleSeconds) {
        // Asks for a later frame, as otherwise the wait might not end until the next input.
        frame.request_repaint(kSheetRepaintSeconds);
        return;
    }
    // Cleared whatever the rebuild yields, so a rendering that fails is not tried again on each
    // frame.
    app.sheet_dirty = false;
    rebuild_print_preview(app);
}

bool resolve_dark(Theme theme, SystemTheme system) {
    switch (theme) {
        case Theme::Dark:
            return true;
        case Theme::Light:
            return false;
        case Theme::System:
            return system == SystemTheme::Dark;
    }
    return false;
}

void appearance_step(App& app, const Frame& frame) {
    const bool dark = resolve_dark(app.theme, frame.system_theme);
    const AppliedLook wanted = dark ? AppliedLook::Dark : AppliedLook::Light;
    // The theme is applied just when the look changes, be it by the user's choice, by the system's
    // theme, or because choose_look set None.
    if (app.dark_applied != wanted) {
        apply_theme(dark);
        app.dark_applied = wanted;
    }
}

void print_side(App& app, Frame& frame) {
    if (print_side_panel_ui(app, frame)) {
        mark_sheet_changed(app, frame);
    }
}

void print_central(App& app, Frame& frame) {
    print_central_ui(app, frame, has_rendered_code(app));
}

using PanelBody = void (*)(App&, Frame&);

// Describes one tab's panels, so that current_tab_panels can draw any tab in the same way. The
// table below is indexed by the Tab value, so a new tab needs its row at the matching place.
struct TabLayout {
    const char* side_id;
    float side_width;
    PanelBody side;  // none: the central panel fills the width
    const char* central_id;
    PanelBody central;
    // The width that the central panel keeps in a window of the given
    // width, to which the side panel gives way; none: it never does.
    float (*central_least)(float window_width);
};

// In the order of Tab.
const TabLayout kTabLayouts[kTabCount] = {
    {"##make_side", kSidePanelWidth, editor_side_panel_ui, "##make", editor_central_ui, nullptr},
    {"##print_side", kSidePanelWidth, print_side, "##print", print_central,
     print_central_least_width},
    {"##batch_side", kBatchPanelWidth, batch_side_panel_ui, "##batch", batch_central_ui,
     batch_central_least_width},
    {"##scan_side", kSidePanelWidth, scan_side_panel_ui, "##scan", scan_results_panel_ui, nullptr},
    {nullptr, 0.0f, nullptr, "##codes", library_tab_ui, nullptr},
};

// The side panel's width: as designed unless its central panel needs room.
float side_width(const TabLayout& layout) {
    if (layout.central_least == nullptr) {
        return layout.side_width;
    }
    const float window = ImGui::GetIO().DisplaySize.x;
    const float room = window - layout.central_least(window) - kSideMargins;
    // With a window of 1000 and a central least of 600, 1000 - 600 - 28 leaves 372. A window of
    // 800 would leave 172, which is raised to 250, and one of 1200 is held at the designed width.
    // The designed width must not be below kLeastSideWidth, or the clamp is undefined.
    return std::clamp(room, kLeastSideWidth, layout.side_width);
}

void current_tab_panels(App& app, Frame& frame) {
    // Done before either panel is drawn, so that both work from the same rows.
    if (app.tab == Tab::Batch) {
        refresh_batch_rows(app);
    }
    const TabLayout& layout = kTabLayouts[static_cast<std::size_t>(app.tab)];
    if (app.tab == Tab::MyCodes) {
        fit_thumbnails(app);
    }
    // The side panel comes first because its result tells the central panel where to begin. A tab
    // without one begins at 0.
    const float left = layout.side
                           ? side_panel(layout.side_id, side_width(layout), app, frame, layout.side)
                           : 0.0f;
    central_panel(layout.central_id, left, app, frame, layout.central);
}

// A floating window with a close button bound to `open`.
template <class Body>
void info_window(App& app, TextKey title, const char* id, ImVec2 size, bool& open, Body body) {
    ImGui::SetNextWindowSize(size, ImGuiCond_FirstUseEver);
    const ImVec2 centre(ImGui::GetIO().DisplaySize.x / 2.0f, ImGui::GetIO().DisplaySize.y / 2.0f);
    // The pivot of one half centres the window on that point. It is a first placement only, so the
    // user can then move the window.
    ImGui::SetNextWindowPos(centre, ImGuiCond_FirstUseEver, ImVec2(0.5f, 0.5f));
    const std::string label = fmt::format("{}###{}", tr(app.lang, title), id);
    if (ImGui::Begin(label.c_str(), &open, ImGuiWindowFlags_NoSavedSettings)) {
        body(app);
    }
    // ImGui needs End after each Begin, even when Begin returns false for a collapsed window.
    ImGui::End();
}

// Shows a question about the entry that index points to. Once body returns true, index is emptied,
// which keeps the window from being drawn on later frames, and the library is saved.
template <class Body>
void delete_window(App& app, Frame& frame, const char* id, std::optional<std::size_t>& index,
                   Body body) {
    const std::string label = fmt::format("{}###{}", tr(app.lang, TextKey::Delete), id);
    const ImVec2 centre(ImGui::GetIO().DisplaySize.x / 2.0f, ImGui::GetIO().DisplaySize.y / 2.0f);
    // Kept in the middle, so that a longer text or a smaller window never
    // pushes it off the edge.
    ImGui::SetNextWindowPos(centre, ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    bool done = false;
    if (ImGui::Begin(label.c_str(), nullptr,
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize |
                         ImGuiWindowFlags_NoCollapse)) {
        done = body();
    }
    ImGui::End();
    if (done) {
        index.reset();
        save_library(app, frame.now);
    }
}

void modal_windows(App& app, Frame& frame) {
    if (app.delete_code_index) {
        delete_window(app, frame, "delete_code", app.delete_code_index,
                      [&] { return delete_code_window_ui(app, frame); });
    }
    if (app.delete_kit_index) {
        const std::size_t index = *app.delete_kit_index;
        // A copy, so it stays valid if the kit is deleted while the window runs. An index past the
        // end gives an empty name.
        const std::string name = index < app.kits.size() ? app.kits[index].name : std::string();
        delete_window(app, frame, "delete_kit", app.delete_kit_index,
                      [&] { return delete_kit_window_ui(app, frame, name); });
    }
    if (app.about_open) {
        info_window(app, TextKey::About, "about", ImVec2(460.0f, 0.0f), app.about_open,
                    about_window_ui);
    }
    if (app.shortcuts_open) {
        info_window(app, TextKey::KeyboardShortcuts, "shortcuts", ImVec2(380.0f, 0.0f),
                    app.shortcuts_open, shortcuts_window_ui);
    }
    if (app.licenses_open) {
        info_window(app, TextKey::Licenses, "licenses", ImVec2(600.0f, 520.0f), app.licenses_open,
                    licenses_window_ui);
    }
}

void toast_step(App& app, Frame& frame) {
    if (!app.toast) {
        return;
    }
    if (app.toast->expires_at < frame.now) {
        app.toast.reset();
        return;
    }
    // Noted before drawing, so that it doesn't depend on what toast_area_ui does to the toast.
    const bool timed = app.toast->expires_at != kStickyToast;
    toast_area_ui(app, frame);
    // Keeps frames coming so that the toast goes away without input. A sticky one needs none.
    if (timed) {
        frame.request_repaint(kToastRepaintSeconds);
    }
}

}  // namespace

void update(App& app, Frame& frame) {
    app.frame_began = app.platform.steady_seconds();
    // A negative start means that no frame has run yet.
    if (app.started_at < 0.0) {
        app.started_at = frame.now;
    }
    if (frame.now - app.started_at < kSplashSeconds) {
        loading_frame_ui(app, frame);
        // The preview is already worked on behind the loading screen. The early return leaves out
        // input, panels and windows until the time is over.
        refresh_preview(app, frame);
        frame.request_repaint();
        return;
    }
    refresh_preview(app, frame);
    print_preview_step(app, frame);
    appearance_step(app, frame);
    handle_dropped_files(app, frame);
    handle_shortcuts(app, frame);
    poll_batch(app, frame);
    top_panel_frame_ui(app, frame);
    bottom_panel_frame_ui(app);
    current_tab_panels(app, frame);
    modal_windows(app, frame);
    if (frame.files_hovering) {
        drop_overlay_ui(app);
    }
    toast_step(app, frame);
}

}  // namespace zemlitra
