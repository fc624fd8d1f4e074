/*
 * Empty definitions: neither call reads or changes the App.
 */
#include "app/tabs.hpp"

namespace zemlitra {

void open_batch_file(App&, double) {}

void set_batch_text(App&, std::string_view) {}

}  // namespace zemlitra
