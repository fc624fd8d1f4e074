#pragma once

#include <gio/gio.h>

#include <atomic>
#include <memory>

#include "platform/platform.hpp"

namespace zemlitra {

// The desktop portal's colour scheme ("org.freedesktop.appearance"
// "color-scheme": 1 dark, 2 light), read once at start within 200 ms and kept
// up to date by its change signal while the main context is pumped.
class ThemeWatch {
  public:
    explicit ThemeWatch(GDBusConnection* bus);
    ~ThemeWatch();
    ThemeWatch(const ThemeWatch&) = delete;
    ThemeWatch& operator=(const ThemeWatch&) = delete;

    SystemTheme current() const { return scheme_.load(); }

  private:
    static void on_setting_changed(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                                   const gchar*, GVariant* parameters, gpointer self);

    GDBusConnection* bus_;
    guint subscription_ = 0;
    std::atomic<SystemTheme> scheme_{SystemTheme::Unknown};
};

std::unique_ptr<ThemeWatch> start_theme_watch();

// 1 dark, 2 light, anything else unknown; nested variants are unwrapped.
SystemTheme theme_from_color_scheme(GVariant* value);

}  // namespace zemlitra
