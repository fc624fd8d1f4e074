#pragma once

// The contents of the About, keyboard-shortcuts and licences windows.

#include <string_view>

#include "app/app.hpp"

namespace zemlitra {

void about_window_ui(App& app);
void shortcuts_window_ui(App& app);
void licenses_window_ui(App& app);

// The built-in open-source notices.
std::string_view notices_text();

}  // namespace zemlitra
