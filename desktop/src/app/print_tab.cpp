/*
 * Gives the Print tab's functions empty bodies: no key, no bitmap, no change, nothing drawn or
 * saved.
 */
#include "app/tabs.hpp"

namespace zemlitra {

std::string sheet_settings_key(const App&) {
    return {};
}

std::optional<Bitmap> render_current_sheet(App&) {
    return std::nullopt;
}

bool print_side_panel_ui(App&, Frame&) {
    return false;
}

void print_central_ui(App&, Frame&, bool) {}

void save_sheet(App&, SheetFormat, double) {}

}  // namespace zemlitra
