#pragma once

// The contents of the modal windows: About, keyboard shortcuts, licences, and the
// two that ask before a saved code or a brand kit is deleted.

#include <string>
#include <string_view>

#include "app/app.hpp"

namespace zemlitra {

void about_window_ui(App& app);
void shortcuts_window_ui(App& app);
void licenses_window_ui(App& app);
// True when the window is done.
bool delete_code_window_ui(App& app, Frame& frame);
bool delete_kit_window_ui(App& app, Frame& frame, const std::string& kit_name);

// The built-in open-source notices.
std::string_view notices_text();

}  // namespace zemlitra
