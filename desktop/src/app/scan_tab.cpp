/*
 * Gives the Scan tab's panels and picture functions empty bodies.
 */
#include "app/tabs.hpp"

namespace zemlitra {

void scan_side_panel_ui(App&, Frame&) {}

void scan_results_panel_ui(App&, Frame&) {}

void scan_image(App&, const Bitmap&) {}

void open_scan_picture(App&, double) {}

}  // namespace zemlitra
