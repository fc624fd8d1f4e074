#pragma once

// An App past its splash, in English, with a data folder of its own; each
// step runs a frame a little later than the last.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/app.hpp"
#include "app/shell/texts.hpp"
#include "desktop/headless_app.hpp"
#include "desktop/scoped_env.hpp"
#include "support/temp_dir.hpp"

namespace zemlitra::testing {

class AppTest : public ::testing::Test {
  protected:
    AppTest() {
        headless_.frame_at(0.0);
        headless_.frame_at(now_);
    }

    App& app() { return headless_.app(); }
    FakePlatform& platform() { return headless_.platform; }
    const std::filesystem::path& dir() const { return temp_.path(); }
    static std::string text(TextKey key) { return std::string(tr(Lang::En, key)); }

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

}  // namespace zemlitra::testing
