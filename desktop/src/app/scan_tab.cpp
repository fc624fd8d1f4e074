#include "app/tabs.hpp"

namespace zemlitra {

void scan_side_panel_ui(App&, Frame&) {}

void scan_results_panel_ui(App&, Frame&) {}

}  // namespace zemlitra
