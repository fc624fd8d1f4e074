#pragma once

#include <string>

namespace zemlitra {

// A native warning box with one OK button; blocks until it is closed. Works
// from any thread and before a window exists. A failure is ignored.
void show_warning_box(const char* title, const std::string& text);

}  // namespace zemlitra
