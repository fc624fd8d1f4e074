#pragma once

// Paths that are not regular files, each of which a whole-file read would
// block on or never finish: an endless device, a picture name linked to it,
// a FIFO that nobody writes to and a folder. An alarm ends a test that still
// tries, so that it fails instead of hanging.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

namespace zemlitra::testing {

// Made in `dir`, under names with a picture or list extension.
inline std::vector<std::filesystem::path> special_files(const std::filesystem::path& dir,
                                                        const char* extension) {
    const std::string suffix = std::string(".") + extension;
    const auto link = dir / ("zero" + suffix);
    std::filesystem::create_symlink("/dev/zero", link);
    const auto fifo = dir / ("pipe" + suffix);
    EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto folder = dir / ("folder" + suffix);
    std::filesystem::create_directory(folder);
    return {"/dev/zero", link, fifo, folder};
}

class ReadAlarm {
  public:
    explicit ReadAlarm(unsigned seconds = 20) { ::alarm(seconds); }
    ~ReadAlarm() { ::alarm(0); }
    ReadAlarm(const ReadAlarm&) = delete;
    ReadAlarm& operator=(const ReadAlarm&) = delete;
};

}  // namespace zemlitra::testing
