#pragma once

// A running App past its splash, driven through the headless window of the
// tests, its frames not read back.

#include "app/app.hpp"
#include "desktop/headless_app.hpp"
#include "support/temp_dir.hpp"

namespace zemlitra::bench {

class BenchApp {
  public:
    BenchApp() {
        headless_.read_back_text = false;
        frame();
        now_ = 1.0;
        frame();
    }
    App& app() { return headless_.app(); }
    testing::HeadlessApp& headless() { return headless_; }
    // One frame, 16 ms after the last.
    Frame frame() {
        now_ += 0.016;
        return headless_.frame_at(now_);
    }
    // The time of the next input, 16 ms after the last frame.
    double next_time() { return now_ += 0.016; }

  private:
    testing::TempDir dir_;
    testing::HeadlessApp headless_{dir_.path()};
    double now_ = 0.0;
};

}  // namespace zemlitra::bench
