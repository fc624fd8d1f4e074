#pragma once

// The log file: its line format, its rotation and the sink that writes it.

#include <spdlog/sinks/sink.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace zemlitra {

// A log file larger than this is moved aside at start-up.
inline constexpr std::uintmax_t kLogRotateBytes = 1'000'000;

// "YYYY-MM-DD hh:mm:ssZ" in UTC; times before 1970 show the first second of 1970.
std::string log_time_stamp(std::int64_t unix_seconds);

// One whole line: time stamp, the level name padded to 5, the message, "\n".
// Bytes of the message that are not valid UTF-8 become U+FFFD, so the file
// stays UTF-8 whatever outside text a message carries.
std::string format_log_line(std::int64_t unix_seconds, spdlog::level::level_enum level,
                            std::string_view message);

// The log path with its extension replaced by "old.log".
std::filesystem::path old_log_path(const std::filesystem::path& log_path);

// Creates the log folder and moves a file of more than kLogRotateBytes aside.
// Every failure is ignored.
void prepare_log_file(const std::filesystem::path& log_path);

// Writes Info, Warn and Error records to the log file, one whole line under
// the lock; without an open file it writes nothing.
class FileLogger : public spdlog::sinks::sink {
  public:
    // Opens the file for appending; a failure leaves the logger without a file.
    explicit FileLogger(const std::filesystem::path& log_path);
    ~FileLogger() override;
    FileLogger(const FileLogger&) = delete;
    FileLogger& operator=(const FileLogger&) = delete;

    bool has_file() const { return fd_ >= 0; }

    void log(const spdlog::details::log_msg& msg) override;
    void flush() override;
    void set_pattern(const std::string&) override {}
    void set_formatter(std::unique_ptr<spdlog::formatter>) override {}

  private:
    std::mutex mutex_;
    int fd_ = -1;
};

// Prepares the log file and adds a FileLogger for it to every log target.
void install_file_logger(const std::filesystem::path& log_path);

}  // namespace zemlitra
