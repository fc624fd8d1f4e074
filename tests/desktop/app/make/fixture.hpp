#pragma once

// The Make tab's fixture, and pictures for its logo.

#include <optional>
#include <string_view>

#include "desktop/app_fixture.hpp"
#include "zemlitra/picture.hpp"

namespace zemlitra::testing {

class MakeTest : public AppTest {
  protected:
    // Where the text is drawn in the Make tab's side panel.
    std::optional<ImVec2> side_panel_position(std::string_view text) const {
        for (std::size_t i = 0;; ++i) {
            const auto at = headless_.text_position(text, i);
            if (!at || at->x < 428.0f) {
                return at;
            }
        }
    }
};

// A small opaque picture of one colour as a file's bytes.
inline Bytes square_png(std::uint32_t side, Rgb colour) {
    Bitmap picture = make_rgba(side, side);
    for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
        picture.pixels[i] = colour.r;
        picture.pixels[i + 1] = colour.g;
        picture.pixels[i + 2] = colour.b;
        picture.pixels[i + 3] = 0xFF;
    }
    return encode_png(picture);
}

inline Bytes red_square_png(std::uint32_t side = 8) {
    return square_png(side, Rgb{0xE0, 0x00, 0x00});
}

}  // namespace zemlitra::testing
