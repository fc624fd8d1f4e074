/*
 * Offers file dialogs, the clipboard, the system theme and the opening of outside targets, mostly
 * through GTK. GTK is started once in the constructor, and two flags set there steer the rest:
 * without GTK the dialogs and clipboard images give nothing, and off X11 clipboard text goes
 * through SDL. No GTK main loop runs permanently here, so after a clipboard offer the caller has
 * to keep calling pump, or other programs that ask for the data get no answer.
 */
#include "platform/gtk_platform.hpp"

#include <SDL.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <system_error>
#include <thread>

#include "platform/message_box.hpp"
#include "platform/system_theme.hpp"
#include "zemlitra/fatal.hpp"
#include "zemlitra/unicode.hpp"

extern char** environ;

namespace zemlitra {

namespace {

// Patterns are matched with regard to case, so each extension is added as given and in capitals:
// "png" gives "*.png" and "*.PNG", while a file ending in ".Png" stays hidden.
void add_filter(GtkFileChooser* chooser, const FileFilter& filter) {
    GtkFileFilter* gtk_filter = gtk_file_filter_new();
    gtk_file_filter_set_name(gtk_filter, filter.name.c_str());
    for (const auto& extension : filter.extensions) {
        gtk_file_filter_add_pattern(gtk_filter, ("*." + extension).c_str());
        gtk_file_filter_add_pattern(gtk_filter, ("*." + ascii_upper(extension)).c_str());
    }
    // The chooser takes over the new filter's floating reference, so it is not released here.
    gtk_file_chooser_add_filter(chooser, gtk_filter);
}

// Runs the dialog until it is closed and then drops the caller's reference, so the dialog must not
// be used afterwards. The result is empty when the user cancels or the choice has no local path.
std::optional<std::filesystem::path> run_chooser(GtkFileChooserNative* dialog) {
    std::optional<std::filesystem::path> chosen;
    if (gtk_native_dialog_run(GTK_NATIVE_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
        if (char* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))) {
            chosen = std::filesystem::path(name);
            g_free(name);
        }
    }
    g_object_unref(dialog);
    return chosen;
}

// Copies pixel by pixel, since a pixbuf has 3 or 4 channels and its rows may be padded. At 3
// channels and a width of 5 a row holds 15 bytes but may take 16, so rows are found by the stride
// and pixels by the channel count.
Bitmap pixbuf_to_rgba(GdkPixbuf* pixbuf) {
    const int width = gdk_pixbuf_get_width(pixbuf);
    const int height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* pixels = gdk_pixbuf_read_pixels(pixbuf);
    Bitmap bitmap =
        make_rgba(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height));
    for (int y = 0; y < height; ++y) {
        const guchar* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            const guchar* px = row + static_cast<std::ptrdiff_t>(x) * channels;
            auto* out = &bitmap.pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            out[0] = px[0];
            out[1] = px[1];
            out[2] = px[2];
            // A picture without alpha becomes fully opaque.
            out[3] = channels == 4 ? px[3] : 255;
        }
    }
    return bitmap;
}

std::optional<std::string> sdl_clipboard_text() {
    if (SDL_HasClipboardText() != SDL_TRUE) {
        return std::nullopt;
    }
    // The buffer belongs to the caller and goes back through SDL_free once its text is copied.
    char* text = SDL_GetClipboardText();
    std::string owned(text != nullptr ? text : "");
    SDL_free(text);
    return owned;
}

// Waits for the opener so that it leaves no zombie behind.
void reap_in_background(pid_t pid) {
    try {
        // waitpid blocks until the opener ends, hence the detached thread. The pid is captured by
        // value because this call has returned by then.
        std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
    } catch (const std::system_error&) {
        raise_fatal("failed to spawn thread");
    }
}

// The program sets the C library's locale itself, before GTK starts.
bool start_gtk() {
    // Must come before gtk_init_check, which would otherwise set the locale from the environment
    // again and undo a fallback chosen earlier.
    gtk_disable_setlocale();
    return gtk_init_check(nullptr, nullptr);
}

class GtkPlatform final : public Platform {
  public:
    GtkPlatform()
        : gtk_ok_(start_gtk()),
          gtk_on_x11_(gtk_ok_ && GDK_IS_X11_DISPLAY(gdk_display_get_default())),
          theme_(start_theme_watch()) {}

    std::optional<std::filesystem::path> open_file(const FileFilter& filter) override {
        if (!gtk_ok_) {
            return std::nullopt;
        }
        GtkFileChooserNative* dialog = gtk_file_chooser_native_new(
            nullptr, nullptr, GTK_FILE_CHOOSER_ACTION_OPEN, nullptr, nullptr);
        add_filter(GTK_FILE_CHOOSER(dialog), filter);
        return finish(run_chooser(dialog));
    }

    std::optional<std::filesystem::path> save_file(
        std::string_view default_name, const FileFilter& filter,
        const std::optional<std::filesystem::path>& start_dir) override {
        if (!gtk_ok_) {
            return std::nullopt;
        }
        GtkFileChooserNative* dialog = gtk_file_chooser_native_new(
            nullptr, nullptr, GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
        auto* chooser = GTK_FILE_CHOOSER(dialog);
        gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
        add_filter(chooser, filter);
        if (start_dir) {
            gtk_file_chooser_set_current_folder(chooser, start_dir->c_str());
        }
        // A string_view need not end in a null character, so GTK gets a copy that does.
        gtk_file_chooser_set_current_name(chooser, std::string(default_name).c_str());
        return finish(run_chooser(dialog));
    }

    bool put_clipboard_image(const Bitmap& rgba) override {
        // The pixbuf below is described as four 8-bit channels with rows of width * 4 bytes, so
        // other formats and empty pictures are refused first.
        if (!gtk_ok_ || rgba.format != PixelFormat::Rgba8 || rgba.width == 0 || rgba.height == 0) {
            return false;
        }
        // g_bytes_new copies the pixels, so the bitmap may go away while the clipboard still
        // offers the picture. The pixbuf and the clipboard then hold references of their own, and
        // each local one is dropped after it is handed on.
        GBytes* bytes = g_bytes_new(rgba.pixels.data(), rgba.pixels.size());
        GdkPixbuf* pixbuf = gdk_pixbuf_new_from_bytes(
            bytes, GDK_COLORSPACE_RGB, TRUE, 8, static_cast<int>(rgba.width),
            static_cast<int>(rgba.height), static_cast<int>(rgba.width * 4));
        g_bytes_unref(bytes);
        gtk_clipboard_set_image(clipboard(), pixbuf);
        g_object_unref(pixbuf);
        owns_clipboard_ = true;
        return true;
    }

    bool put_clipboard_text(std::string_view text) override {
        // clipboard_text makes the same test, so text is put and fetched through the same library.
        if (!gtk_on_x11_) {
            return SDL_SetClipboardText(std::string(text).c_str()) == 0;
        }
        gtk_clipboard_set_text(clipboard(), text.data(), static_cast<gint>(text.size()));
        owns_clipboard_ = true;
        return true;
    }

    // GTK takes a large selection in parts (the X11 INCR transfer), which
    // SDL's X11 clipboard does not, and gives nothing for it.
    std::optional<std::string> clipboard_text() override {
        if (!gtk_on_x11_) {
            return sdl_clipboard_text();
        }
        // Runs the main loop while it waits for the owner of the clipboard, so other GTK events
        // can be handled before it returns.
        gchar* text = gtk_clipboard_wait_for_text(clipboard());
        if (text == nullptr) {
            return std::nullopt;
        }
        std::string owned(text);
        g_free(text);
        return owned;
    }

    std::optional<Bitmap> clipboard_image() override {
        if (!gtk_ok_) {
            return std::nullopt;
        }
        GdkPixbuf* pixbuf = gtk_clipboard_wait_for_image(clipboard());
        if (pixbuf == nullptr) {
            return std::nullopt;
        }
        Bitmap bitmap = pixbuf_to_rgba(pixbuf);
        g_object_unref(pixbuf);
        return bitmap;
    }

    SystemTheme system_theme() override {
        // An answer from theme_ wins; the GTK settings are asked only when it is Unknown.
        if (auto from_portal = theme_->current(); from_portal != SystemTheme::Unknown) {
            return from_portal;
        }
        return gtk_ok_ ? gtk_theme_preference() : SystemTheme::Unknown;
    }

    double steady_seconds() override {
        // The steady clock has no meaningful zero, so only differences between two results count.
        // Changes to the wall clock do not affect it.
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    void open_external(std::string_view target) override {
        std::string argument(target);
        // The argument list takes pointers to writable characters, hence the array. No shell is
        // involved, so a target with spaces or quotes arrives as one argument.
        char program[] = "xdg-open";
        char* argv[] = {program, argument.data(), nullptr};
        pid_t pid = 0;
        // The pid is valid only after a successful start; when xdg-open cannot be started, nothing
        // happens.
        if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) == 0) {
            reap_in_background(pid);
        }
    }

    void show_fatal_box(const char* title, const std::string& text) override {
        show_warning_box(title, text);
    }

    void pump() override {
        if (gtk_ok_) {
            // Handles what is already waiting and returns; FALSE keeps both loops from blocking.
            // Without GTK the default GLib context is still served.
            while (gtk_events_pending()) {
                gtk_main_iteration_do(FALSE);
            }
        } else {
            while (g_main_context_iteration(nullptr, FALSE)) {
            }
        }
    }

    // Becomes true with the first offer made through GTK and stays so, because X11 data is handed
    // over only when another program asks for it.
    bool needs_pumping() const override { return owns_clipboard_; }

  private:
    static GtkClipboard* clipboard() { return gtk_clipboard_get(GDK_SELECTION_CLIPBOARD); }

    // Lets the closed dialog leave the screen before the caller goes on. The
    // keys let go while the dialog had the keyboard never reach the window,
    // and without a window manager no change of focus tells SDL either: a key
    // would stay held and its next press would count as a repeat. Every key
    // counts as let go instead.
    std::optional<std::filesystem::path> finish(std::optional<std::filesystem::path> chosen) {
        pump();
        SDL_ResetKeyboard();
        return chosen;
    }

    static SystemTheme gtk_theme_preference() {
        GtkSettings* settings = gtk_settings_get_default();
        if (settings == nullptr) {
            return SystemTheme::Unknown;
        }
        gboolean prefer_dark = FALSE;
        gchar* theme_name = nullptr;
        // g_object_get gives out a copy of the name, which is freed below together with its
        // lower-case form; g_free accepts null.
        g_object_get(settings, "gtk-application-prefer-dark-theme", &prefer_dark, "gtk-theme-name",
                     &theme_name, nullptr);
        gchar* lower = theme_name != nullptr ? g_ascii_strdown(theme_name, -1) : nullptr;
        // Only the end of the name counts: "Adwaita-dark" is dark, "Dark-Blue" is not.
        const bool dark_name = lower != nullptr && g_str_has_suffix(lower, "dark");
        g_free(lower);
        g_free(theme_name);
        return prefer_dark || dark_name ? SystemTheme::Dark : SystemTheme::Light;
    }

    // Has to be declared before gtk_on_x11_: members are initialised in the order of declaration,
    // and that one reads this flag before it asks for the display.
    bool gtk_ok_;
    // A Wayland compositor hands the clipboard only to the client whose
    // window has the keyboard focus, never GTK's here: SDL's window takes the
    // text there.
    bool gtk_on_x11_;
    bool owns_clipboard_ = false;
    std::unique_ptr<ThemeWatch> theme_;
};

}  // namespace

std::unique_ptr<Platform> make_gtk_platform() {
    return std::make_unique<GtkPlatform>();
}

}  // namespace zemlitra
