/*
 * Keeps log records in memory so that a test can look at them afterwards. A LogCapture registers
 * its sink when it is made and removes it when it goes, and its queries read the sink's list
 * directly. They take no lock, so threads that log should be finished before the records are read.
 */
#pragma once

// Log records captured while a test runs.

#include <spdlog/sinks/base_sink.h>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "log.hpp"

namespace zemlitra::testing {

struct Record {
    std::string target;
    spdlog::level::level_enum level;
    std::string message;
};

class CaptureSink final : public spdlog::sinks::base_sink<std::mutex> {
  public:
    std::vector<Record> records;

  protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // The message holds views of the logger's buffers, so name and text are copied. base_sink
        // calls this with its mutex held, which keeps pushes from several threads apart.
        records.push_back({std::string(msg.logger_name.data(), msg.logger_name.size()), msg.level,
                           std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}
};

// Every record logged during its life.
class LogCapture {
  public:
    // The sink already exists here, since members are initialised before the constructor's body
    // runs.
    LogCapture() { log::add_sink(sink_); }
    ~LogCapture() { log::remove_sink(sink_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Record>& records() const { return sink_->records; }
    // The messages of one target and level, in order.
    std::vector<std::string> messages(std::string_view target,
                                      spdlog::level::level_enum level) const {
        std::vector<std::string> found;
        for (const Record& record : sink_->records) {
            if (record.target == target && record.level == level) {
                found.push_back(record.message);
            }
        }
        return found;
    }

  private:
    std::shared_ptr<CaptureSink> sink_ = std::make_shared<CaptureSink>();
};

}  // namespace zemlitra::testing
