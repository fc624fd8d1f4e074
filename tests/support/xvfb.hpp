#pragma once

// A virtual X display of one test, which ends by itself after a time limit
// so that a client waiting on it forever fails instead of hanging.

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "support/command.hpp"
#include "support/temp_dir.hpp"

namespace zemlitra::testing {

class XvfbDisplay {
  public:
    explicit XvfbDisplay(int seconds = 60) {
        const std::filesystem::path number = dir_.path() / "display";
        const CommandResult started = run_command(
            "timeout " + std::to_string(seconds) + " Xvfb -displayfd 3 -nolisten tcp -screen 0 " +
            "320x240x24 3>'" + number.string() + "' >/dev/null 2>&1 & echo $!");
        pid_ = std::atoi(started.output.c_str());
        for (int i = 0; i < 100 && name_.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::ifstream in(number);
            std::string digits;
            if (in >> digits) {
                name_ = ":" + digits;
            }
        }
    }
    ~XvfbDisplay() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
        }
    }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // ":N", or empty when the server did not start within 10 s.
    const std::string& name() const { return name_; }

  private:
    TempDir dir_;
    int pid_ = 0;
    std::string name_;
};

}  // namespace zemlitra::testing
