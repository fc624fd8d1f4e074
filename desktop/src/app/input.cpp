#include "app/tabs.hpp"

namespace zemlitra {

void handle_dropped_files(App&, Frame&) {}

void handle_shortcuts(App&, Frame&) {}

}  // namespace zemlitra
