#pragma once

// The Scan tab (scan/): a picture scanned, opened or pasted (image.cpp) and
// its panels (tab.cpp).

#include <cstdint>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "zemlitra/model.hpp"

namespace zemlitra {

// A picture decoded as the Scan tab does it.
struct ScannedPicture {
    std::uint32_t width = 0;  // of the picture itself
    std::uint32_t height = 0;
    Bitmap fitted;  // what the scan decoded
    std::vector<std::string> texts;
};
ScannedPicture scan_picture(const Bitmap& picture);
// Keeps what a scanned picture held and shows the Scan tab.
void show_scanned_picture(App& app, const ScannedPicture& scanned);
// Both.
void scan_image(App& app, const Bitmap& picture);
void open_scan_picture(App& app, double now);
// Scans the clipboard's picture.
void paste_scan_picture(App& app, double now);
void scan_side_panel_ui(App& app, Frame& frame);
void scan_results_panel_ui(App& app, Frame& frame);

}  // namespace zemlitra
