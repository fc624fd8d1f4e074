/*
 * Builds fixed inputs for timing: designs from a short link up to long text or a logo, a finished
 * code picture and a filled-in sheet. Nothing is cached, so each call repeats its work, PNG
 * encoding or rendering included; call these before a timed loop unless that cost is to be
 * measured.
 */
#pragma once

// Designs and pictures shared by the benchmark programs.

#include <cmath>
#include <string>

#include "zemlitra/picture.hpp"
#include "zemlitra/render.hpp"
#include "zemlitra/sheet.hpp"

namespace zemlitra::bench {

// A 512 px logo with a vertical gradient, prepared as a design stores it.
inline Bytes sample_logo() {
    Bitmap picture = make_rgba(512, 512);
    for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
        picture.pixels[i] = 200;
        // A row takes 512 * 4 = 2048 bytes, so i / 2048 is the row number. The cast wraps it at
        // 256: row 255 gives 255, row 256 gives 0 again, and the gradient runs twice down the
        // picture.
        picture.pixels[i + 1] = static_cast<std::uint8_t>(i / 2048);
        picture.pixels[i + 3] = 255;
    }
    return encode_png(picture);
}

inline Design link_design() {
    Design design;
    design.payload = Link{"https://example.com/menu"};
    return design;
}

inline Design long_text_design() {
    Design design;
    std::string text;
    while (text.size() < 1200)
        text += "Fresh bread every morning. ";
    // The sentence has 27 characters, so the loop stops at 45 * 27 = 1215; the cut makes it
    // exactly 1200.
    text.resize(1200);
    design.payload = Text{text};
    return design;
}

inline Design wifi_logo_design() {
    Design design;
    design.payload = Wifi{"Cafe Guest", "coffee1234", WifiSecurity::Wpa, false};
    design.style.dots = DotShape::Rounded;
    design.style.round_corners = true;
    design.logo_png = sample_logo();
    return design;
}

// Round dots on a transparent background.
inline Design transparent_link_design() {
    Design design = link_design();
    design.style.dots = DotShape::Circle;
    design.style.bg = std::nullopt;
    return design;
}

inline Bitmap rendered_link(std::uint32_t number, std::uint32_t px) {
    Design design;
    design.payload = Link{"https://example.com/menu/" + std::to_string(number)};
    // value() throws if the design did not render, so no caller gets an empty picture.
    return render_design(design, px).value().image;
}

inline Sheet letter_sheet(SheetTemplate template_) {
    Sheet sheet;
    sheet.template_ = template_;
    sheet.paper = Paper::Letter;
    sheet.headline = "Scan for our menu";
    sheet.details = {"Free Wi-Fi for guests", "Open daily 8 to 10"};
    sheet.footer = "Corner Cafe";
    return sheet;
}

}  // namespace zemlitra::bench
