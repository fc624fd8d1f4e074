#pragma once

// A headless App in English with a data folder of its own, past its splash.

#include <gtest/gtest.h>

#include <string>

#include "app/texts.hpp"
#include "desktop/headless_app.hpp"
#include "desktop/scoped_env.hpp"
#include "support/temp_dir.hpp"

namespace zemlitra::testing {

class HeadlessAppTest : public ::testing::Test {
  protected:
    // The first frame after the splash.
    static constexpr double kStart = 1.0;

    void SetUp() override {
        headless_.frame_at(0.0);
        headless_.frame_at(kStart);
    }

    App& app() { return headless_.app(); }
    FakePlatform& platform() { return headless_.platform; }
    static std::string text(TextKey key) { return std::string(tr(Lang::En, key)); }

    ScopedEnv lang_{{"LANG", "en_US.UTF-8"}};
    TempDir temp_;
    HeadlessApp headless_{temp_.path()};
};

}  // namespace zemlitra::testing
