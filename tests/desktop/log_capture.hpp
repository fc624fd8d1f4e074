#pragma once

// The log records written while a test runs, from any thread.

#include <spdlog/sinks/base_sink.h>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "log.hpp"

namespace zemlitra::testing {

struct LogRecord {
    std::string target;
    spdlog::level::level_enum level;
    std::string message;
};

class CaptureSink final : public spdlog::sinks::base_sink<std::mutex> {
  public:
    std::vector<LogRecord> records() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return records_;
    }

    // True when a record of the target and level holds the text.
    bool logged(std::string_view target, spdlog::level::level_enum level, std::string_view text) {
        for (const LogRecord& record : records()) {
            if (record.target == target && record.level == level &&
                record.message.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

  protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        records_.push_back({std::string(msg.logger_name.data(), msg.logger_name.size()), msg.level,
                            std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}

  private:
    std::vector<LogRecord> records_;
};

// Captures every record from its construction to its end.
class LogCapture {
  public:
    LogCapture() { log::add_sink(sink_); }
    ~LogCapture() { log::remove_sink(sink_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    CaptureSink& operator*() const { return *sink_; }
    CaptureSink* operator->() const { return sink_.get(); }

  private:
    std::shared_ptr<CaptureSink> sink_ = std::make_shared<CaptureSink>();
};

}  // namespace zemlitra::testing
