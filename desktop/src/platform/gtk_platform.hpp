#pragma once

#include <memory>

#include "platform/platform.hpp"

namespace zemlitra {

// GTK 3 dialogs and clipboard, the desktop portal's colour scheme over D-Bus,
// xdg-open and the SDL message box. Without a display for GTK the dialogs and
// the clipboard report failure and the rest works.
std::unique_ptr<Platform> make_gtk_platform();

}  // namespace zemlitra
