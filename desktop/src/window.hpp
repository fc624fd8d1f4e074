#pragma once

// The one window: SDL2 with an OpenGL 3 context and Dear ImGui, running the
// App's frame update until the window closes.

#include <optional>
#include <string>

namespace zemlitra {

// Returns the error text when the window system or the graphics context
// cannot be started.
std::optional<std::string> run_window();

}  // namespace zemlitra
