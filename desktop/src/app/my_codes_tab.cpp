/*
 * Draws nothing for the library tab and answers true at once for the delete window.
 */
#include "app/tabs.hpp"

namespace zemlitra {

void library_tab_ui(App&, Frame&) {}

bool delete_code_window_ui(App&, Frame&) {
    return true;
}

}  // namespace zemlitra
