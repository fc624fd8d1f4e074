#include "app/tabs.hpp"

namespace zemlitra {

void apply_quick_wording(App&) {}

}  // namespace zemlitra
