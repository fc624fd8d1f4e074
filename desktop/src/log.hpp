#pragma once

// The program's log records. Every record has a target; all targets write to
// the sinks added here (the log file at run time, a capture in tests).

#include <spdlog/logger.h>

namespace zemlitra::log {

enum class Target { Zemlitra, App, Scan, Batch, Storage };

// The logger of a target ("Zemlitra", "Zemlitra::app", "Zemlitra::app::scan",
// "Zemlitra::app::batch", "Zemlitra::storage"), at Info level.
spdlog::logger& get(Target target);

void add_sink(spdlog::sink_ptr sink);
void remove_sink(const spdlog::sink_ptr& sink);
void flush();

}  // namespace zemlitra::log
