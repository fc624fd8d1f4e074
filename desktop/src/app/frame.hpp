#pragma once

// What the window shell hands the frame update each frame, and what the
// update asks of it in return.

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/platform.hpp"

namespace zemlitra {

struct Frame {
    double now = 0.0;  // input time of the frame, in seconds
    SystemTheme system_theme = SystemTheme::Unknown;
    std::vector<std::filesystem::path> dropped_files;
    bool files_hovering = false;

    // The earliest repaint asked for, in seconds from now.
    std::optional<double> repaint_after;

    void request_repaint(double after = 0.0) {
        if (!repaint_after || after < *repaint_after) {
            repaint_after = after;
        }
    }
};

}  // namespace zemlitra
