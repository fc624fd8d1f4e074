#pragma once

// An App past its splash on the Batch tab, in English, with a data folder of
// its own; each step runs frames a little later than the last.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "app/app.hpp"
#include "desktop/headless_app.hpp"
#include "desktop/scoped_env.hpp"
#include "support/temp_dir.hpp"

namespace zemlitra::testing {

class BatchTest : public ::testing::Test {
  protected:
    BatchTest() {
        headless_.frame_at(0.0);
        app().tab = Tab::Batch;
    }

    App& app() { return headless_.app(); }

    // The input, parsed anew even when it is the one before, and drawn.
    void enter(const std::string& input) {
        app().batch_input = input;
        app().batch_parsed_text.clear();
        headless_.frame_at(now_ += 0.1);
        headless_.frame_at(now_ += 0.1);
    }

    bool drawn(std::string_view text) const {
        return headless_.drawn_text().find(without_spaces(text)) != std::string::npos;
    }

    ScopedEnv lang_{{"LANG", "en_US.UTF-8"}};
    TempDir temp_;
    std::filesystem::path folder_ = temp_.path();
    HeadlessApp headless_{folder_ / "data"};
    double now_ = 1.0;
};

}  // namespace zemlitra::testing
