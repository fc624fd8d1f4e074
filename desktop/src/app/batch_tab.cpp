/*
 * Empty batch hooks: they leave the app and frame unchanged.
 */
#include "app/tabs.hpp"

namespace zemlitra {

void poll_batch(App&, Frame&) {}

void batch_side_panel_ui(App&, Frame&) {}

void batch_central_ui(App&, Frame&) {}

}  // namespace zemlitra
