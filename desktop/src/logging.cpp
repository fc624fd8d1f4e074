/*
 * Writes log records to a file opened for appending. install_file_logger moves an oversized file
 * aside, opens the path and joins the sink to the shared log; from then on each record is
 * formatted as one line and written under a lock. A failed rotation, opening or write is passed
 * over in silence.
 */
#include "logging.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>

#include "log.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace {

std::string_view level_name(spdlog::level::level_enum level) {
    switch (level) {
        case spdlog::level::info:
            return "INFO";
        case spdlog::level::warn:
            return "WARN";
        // Critical records are shown as ERROR too.
        default:
            return "ERROR";
    }
}

bool is_written(spdlog::level::level_enum level) {
    // Off is the highest level value, so the first comparison alone would let it through.
    return level >= spdlog::level::info && level != spdlog::level::off;
}

std::int64_t wall_clock_seconds() {
    const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(since_epoch).count();
}

}  // namespace

std::string log_time_stamp(std::int64_t unix_seconds) {
    using namespace std::chrono;
    const sys_seconds moment{seconds{unix_seconds < 0 ? 0 : unix_seconds}};
    // For 90061 seconds the day is 1970-01-02 and the remainder, 3661 seconds, gives 01:01:01.
    const auto day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss time{moment - day};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::string format_log_line(std::int64_t unix_seconds, spdlog::level::level_enum level,
                            std::string_view message) {
    return fmt::format("{} {:<5} {}\n", log_time_stamp(unix_seconds), level_name(level),
                       to_valid_utf8(message));
}

std::filesystem::path old_log_path(const std::filesystem::path& log_path) {
    // Works on a copy of the path: "app.log" becomes "app.old.log".
    return std::filesystem::path(log_path).replace_extension("old.log");
}

void prepare_log_file(const std::filesystem::path& log_path) {
    std::error_code ignored;
    std::filesystem::create_directories(log_path.parent_path(), ignored);
    // A missing file sets the error and so skips the rotation. Success clears an error left by
    // create_directories.
    const auto size = std::filesystem::file_size(log_path, ignored);
    if (!ignored && size > kLogRotateBytes) {
        // Replaces an earlier old log, so only one is kept.
        std::filesystem::rename(log_path, old_log_path(log_path), ignored);
    }
}

FileLogger::FileLogger(const std::filesystem::path& log_path)
    : fd_(::open(log_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666)) {
    set_level(spdlog::level::info);
}

FileLogger::~FileLogger() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

void FileLogger::log(const spdlog::details::log_msg& msg) {
    if (!is_written(msg.level)) {
        return;
    }
    std::lock_guard lock(mutex_);
    if (fd_ < 0) {
        return;
    }
    // The time is read under the lock, so lines land in the order in which their times were taken.
    const std::string line = format_log_line(
        wall_clock_seconds(), msg.level, std::string_view(msg.payload.data(), msg.payload.size()));
    std::string_view rest = line;
    // One write may take only part of the line, so the loop goes on with the rest; a signal that
    // interrupts it only causes another try.
    while (!rest.empty()) {
        const ssize_t written = ::write(fd_, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;  // the record is lost
        }
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
}

void FileLogger::flush() {
    // Lines are not buffered here, so there is nothing to push out; taking the lock waits for a
    // line still being written.
    std::lock_guard lock(mutex_);
}

void install_file_logger(const std::filesystem::path& log_path) {
    // Has to come before the file is opened: after a later rename the descriptor would go on
    // writing to the file moved aside.
    prepare_log_file(log_path);
    log::add_sink(std::make_shared<FileLogger>(log_path));
}

}  // namespace zemlitra
