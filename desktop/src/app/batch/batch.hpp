#pragma once

// The Batch tab (batch/): its input from a file (file.cpp), the rows parsed,
// the run on its worker (job.cpp) and its panels.

#include <cstddef>
#include <string_view>

#include "app/app.hpp"

namespace zemlitra {

inline constexpr std::size_t kMaxBatchFileBytes = 5 * 1024 * 1024;
void open_batch_file(App& app, double now);
// The toast of a file that is of no use: too large, unreadable or unknown.
void show_cannot_use_file(App& app, double now);
// Dropped file bytes as the batch input; shows the Batch tab.
void set_batch_text(App& app, std::string_view bytes);

// Parses the batch input again when it changed since the last parse.
void refresh_batch_rows(App& app);
// Receives the outcome of the run going, if any.
void poll_batch(App& app, Frame& frame);
void batch_side_panel_ui(App& app, Frame& frame);
void batch_central_ui(App& app, Frame& frame);
// The central panel's least width, for the results and their output
// buttons without scrolling.
float batch_central_least_width(float window_width);

}  // namespace zemlitra
