/*
 * Gives the Make tab's functions empty bodies; delete_kit_window_ui just returns true.
 */
#include "app/tabs.hpp"

namespace zemlitra {

void refresh_preview(App&, Frame&) {}

void editor_side_panel_ui(App&, Frame&) {}

void editor_central_ui(App&, Frame&) {}

bool delete_kit_window_ui(App&, Frame&, const std::string&) {
    return true;
}

}  // namespace zemlitra
