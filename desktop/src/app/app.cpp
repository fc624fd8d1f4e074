/*
 * Builds the App around the saved library and writes that library back. create_app loads it, fills
 * in what was not saved and turns a start-up notice into a toast that stays. save_library gathers
 * the same fields again and reports a failure as a warning toast.
 */
#include "app/app.hpp"

#include "app/shell/icon.hpp"
#include "app/shell/texts.hpp"
#include "app/shell/theme.hpp"

namespace zemlitra {

// The App keeps references to the platform and the texture loader, so both must outlive it.
App::App(const AppContext& context)
    : platform(context.platform),
      textures(context.textures),
      fonts(context.fonts),
      store(context.data_dir),
      clipboard(context.platform) {}

Design App::default_design() {
    return Design{};
}

void App::show_toast(std::string text, ToastKind kind, double now) {
    const double lasts = kind == ToastKind::Warning ? kWarningToastSeconds : kSuccessToastSeconds;
    // With now at 10, a dialog that held the frame for 4 seconds and a success toast of 2.5, it
    // expires at 16.5.
    const double held_up = platform.steady_seconds() - frame_began;
    toast = Toast{std::move(text), now + held_up + lasts, kind};
}

void App::show_sticky_notice(std::string text) {
    toast = Toast{std::move(text), kStickyToast, ToastKind::Warning};
}

std::unique_ptr<App> create_app(const AppContext& context) {
    auto app = std::make_unique<App>(context);
    StartupLibrary startup = app->store.load_at_startup();
    Library& library = startup.library;
    // Detection runs only when no language was saved; saved_lang below then stays empty until the
    // first save.
    app->lang = library.lang.value_or(detect_language());
    app->sheet.paper = app->lang == Lang::En ? Paper::Letter : Paper::A4;
    apply_theme(false);
    if (auto icon = decode_png_rgba(product_picture_png())) {
        app->icon_texture.emplace(app->textures, *icon);
    }
    app->codes = std::move(library.codes);
    app->kits = std::move(library.kits);
    app->last_dir = std::move(library.last_dir);
    app->theme = library.theme;
    app->saved_lang = library.lang;
    if (startup.notice) {
        app->show_sticky_notice(std::move(*startup.notice));
    }
    return app;
}

std::optional<std::string> save_library(App& app, double now) {
    app.saved_lang = app.lang;
    Library library;
    library.lang = app.saved_lang;
    // Copied, not moved, because the App goes on using its lists.
    library.codes = app.codes;
    library.last_dir = app.last_dir;
    library.kits = app.kits;
    library.theme = app.theme;
    auto error = app.store.save(std::move(library));
    if (error) {
        app.show_toast(std::string(tr(app.lang, TextKey::CouldNotSave)), ToastKind::Warning, now);
    }
    return error;
}

}  // namespace zemlitra
