#pragma once

// An App past its splash on the Make tab, in English, with a data folder of
// its own; each step runs a frame a little later than the last.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "app/app.hpp"
#include "desktop/headless_app.hpp"
#include "desktop/scoped_env.hpp"
#include "support/temp_dir.hpp"
#include "zemlitra/picture.hpp"

namespace zemlitra::testing {

class MakeTest : public ::testing::Test {
  protected:
    MakeTest() {
        headless_.frame_at(0.0);
        headless_.frame_at(now_);
    }

    App& app() { return headless_.app(); }
    FakePlatform& platform() { return headless_.platform; }
    const std::filesystem::path& dir() const { return temp_.path(); }

    // The time of the next step.
    double later() { return now_ += 0.2; }
    Frame next_frame() { return headless_.frame_at(later()); }
    // Clicks a drawn text, then draws a frame with the click's effect; false
    // when the text is not drawn.
    [[nodiscard]] bool click(std::string_view text, std::size_t occurrence = 0) {
        if (!headless_.click_text(text, later(), occurrence)) {
            return false;
        }
        next_frame();
        return true;
    }
    // Where the text is drawn in the Make tab's side panel.
    std::optional<ImVec2> side_panel_position(std::string_view text) const {
        for (std::size_t i = 0;; ++i) {
            const auto at = headless_.text_position(text, i);
            if (!at || at->x < 428.0f) {
                return at;
            }
        }
    }
    bool drawn(std::string_view text) const {
        return headless_.drawn_text().find(without_spaces(text)) != std::string::npos;
    }
    std::size_t times_drawn(std::string_view text) const {
        const std::string wanted = without_spaces(text);
        std::size_t count = 0;
        for (std::size_t at = headless_.drawn_text().find(wanted); at != std::string::npos;
             at = headless_.drawn_text().find(wanted, at + 1)) {
            ++count;
        }
        return count;
    }

    ScopedEnv lang_{{"LANG", "en_US.UTF-8"}};
    TempDir temp_;
    HeadlessApp headless_{temp_.path()};
    double now_ = 1.0;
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
