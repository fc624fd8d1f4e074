/*
 * Checks the log file from the format of a line to the file on disk: time stamp, level name and
 * repair of bad bytes, then moving a large file aside, then the sink that appends lines. The sink
 * is driven through real spdlog loggers, and its output is read back from a temporary folder.
 */
#include "logging.hpp"

#include <gtest/gtest.h>
#include <spdlog/logger.h>
#include <unistd.h>

#include <regex>
#include <sstream>
#include <thread>

#include "support/files.hpp"
#include "support/temp_dir.hpp"

namespace zemlitra {
namespace {

namespace fs = std::filesystem;

using testing::read_file;
using testing::write_file;

TEST(LogLine, TimeStampIsUtcWithZeroPaddingAndClampsBefore1970) {
    EXPECT_EQ(log_time_stamp(0), "1970-01-01 00:00:00Z");
    // One day before the epoch, which is clamped to 0 rather than shown as 1969.
    EXPECT_EQ(log_time_stamp(-86400), "1970-01-01 00:00:00Z");
    // A leap day in a century year: 2000 has one because it divides by 400.
    EXPECT_EQ(log_time_stamp(951825605), "2000-02-29 12:00:05Z");
    EXPECT_EQ(log_time_stamp(1798761599), "2026-12-31 23:59:59Z");
}

TEST(LogLine, LevelNameIsPaddedToFiveCharacters) {
    const std::int64_t t = 951825605;
    // INFO and WARN get a second space so that the messages start in the same column as after
    // ERROR.
    EXPECT_EQ(format_log_line(t, spdlog::level::info, "Zemlitra 0.2.0 starting"),
              "2000-02-29 12:00:05Z INFO  Zemlitra 0.2.0 starting\n");
    EXPECT_EQ(format_log_line(t, spdlog::level::warn, "w"), "2000-02-29 12:00:05Z WARN  w\n");
    EXPECT_EQ(format_log_line(t, spdlog::level::err, "e"), "2000-02-29 12:00:05Z ERROR e\n");
}

TEST(LogLine, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    // \xE9 stands alone and becomes one replacement character. The next three bytes are the start
    // of a four-byte character and become one together, not three. \xC3\xA9 is whole and stays.
    EXPECT_EQ(format_log_line(0, spdlog::level::warn, "caf\xE9 \xF0\x9F\x98 ok \xC3\xA9"),
              "1970-01-01 00:00:00Z WARN  caf\uFFFD \uFFFD ok \u00E9\n");
}

TEST(LogRotation, MovesAsideOnlyAFileLargerThanAMillionBytes) {
    testing::TempDir dir;
    const fs::path log = dir.path() / "logs" / "zemlitra.log";
    const fs::path old = dir.path() / "logs" / "zemlitra.old.log";
    EXPECT_EQ(old_log_path(log), old);

    prepare_log_file(log);
    EXPECT_TRUE(fs::is_directory(log.parent_path())) << "the folder is created";
    EXPECT_FALSE(fs::exists(log));

    write_file(log, std::string(1'000'000, 'a'));
    prepare_log_file(log);
    EXPECT_EQ(fs::file_size(log), 1'000'000u) << "exactly the limit stays";
    EXPECT_FALSE(fs::exists(old));

    // The old file gets ten bytes so that the size below tells replacing from appending, which
    // would give 1,000,011.
    write_file(old, std::string(10, 'o'));
    write_file(log, std::string(1'000'001, 'b'));
    prepare_log_file(log);
    EXPECT_FALSE(fs::exists(log));
    EXPECT_EQ(fs::file_size(old), 1'000'001u) << "the older generation is replaced";
}

TEST(FileLogger, AppendsInfoWarnAndErrorLinesAndDropsDebugAndTrace) {
    testing::TempDir dir;
    const fs::path path = dir.path() / "zemlitra.log";
    write_file(path, "earlier run\n");
    auto sink = std::make_shared<FileLogger>(path);
    spdlog::logger logger("Zemlitra::app", sink);
    // The logger lets everything through, so dropping debug and trace is left to the sink.
    logger.set_level(spdlog::level::trace);
    logger.info("one {}", 1);
    logger.debug("hidden");
    logger.trace("hidden");
    logger.warn("two");
    logger.error("three");
    logger.flush();

    const std::regex line(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\dZ (INFO |WARN |ERROR) (.*))");
    std::istringstream lines(read_file(path));
    std::string text;
    std::getline(lines, text);
    EXPECT_EQ(text, "earlier run");
    std::vector<std::string> messages;
    while (std::getline(lines, text)) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(text, match, line)) << text;
        // Group 1 is the padded level and group 2 the message.
        messages.push_back(match[2]);
    }
    EXPECT_EQ(messages, (std::vector<std::string>{"one 1", "two", "three"}));
}

TEST(FileLogger, WithoutAFileWritesNothingAndDoesNotFail) {
    testing::TempDir dir;
    // The sink does not create the folder; in these tests prepare_log_file is what does that.
    auto sink = std::make_shared<FileLogger>(dir.path() / "missing" / "zemlitra.log");
    EXPECT_FALSE(sink->has_file());
    spdlog::logger logger("Zemlitra", sink);
    logger.error("lost");
    logger.flush();
    EXPECT_FALSE(fs::exists(dir.path() / "missing"));
}

TEST(FileLogger, LinesFromManyThreadsNeverInterleave) {
    testing::TempDir dir;
    const fs::path path = dir.path() / "zemlitra.log";
    auto sink = std::make_shared<FileLogger>(path);
    spdlog::logger logger("Zemlitra", sink);
    const std::string long_message(300, 'x');
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                logger.info("{}", long_message);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // Read without a flush while the logger is still alive, so the lines have to reach the file as
    // they are logged.
    std::istringstream lines(read_file(path));
    std::string text;
    int count = 0;
    while (std::getline(lines, text)) {
        // The stamp has 20 characters and a space follows, so the level starts at 21. A torn line
        // would differ in its text or change the count of 4 x 200 lines.
        ASSERT_EQ(text.substr(21), "INFO  " + long_message);
        ++count;
    }
    EXPECT_EQ(count, 800);
}

}  // namespace
}  // namespace zemlitra
