#pragma once

#include "app/app.hpp"

namespace zemlitra {

// One grid row per parsed row, the first 300 of them: its line, its label
// and what it became or why it did not; when the three do not fit side by
// side, the last stands under the label, both wrapped.
void batch_row_list_ui(const App& app);

}  // namespace zemlitra
