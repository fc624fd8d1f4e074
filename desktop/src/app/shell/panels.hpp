#pragma once

// The pieces of the window that the frame update draws itself.

#include "app/app.hpp"

namespace zemlitra {

inline constexpr double kSplashSeconds = 0.7;

void loading_frame_ui(App& app, Frame& frame);
void top_panel_frame_ui(App& app, Frame& frame);
void bottom_panel_frame_ui(App& app);
// A panel at the left, `width` wide inside its margins; returns its right edge.
float side_panel(const char* id, float width, App& app, Frame& frame, void (*body)(App&, Frame&));
// The panel right of `left`, between the two bars.
void central_panel(const char* id, float left, App& app, Frame& frame, void (*body)(App&, Frame&));
void drop_overlay_ui(App& app);
void toast_area_ui(App& app, Frame& frame);

}  // namespace zemlitra
