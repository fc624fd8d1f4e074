/*
 * Keeps one logger per target, all writing to one shared distributing sink. A sink added or
 * removed there changes the output of every target at once, and the sink's own lock allows that
 * while other threads log. The set is built on first use.
 */
#include "log.hpp"

#include <spdlog/sinks/dist_sink.h>

#include <array>
#include <memory>

namespace zemlitra::log {

namespace {

struct Loggers {
    std::shared_ptr<spdlog::sinks::dist_sink_mt> sinks =
        std::make_shared<spdlog::sinks::dist_sink_mt>();
    std::array<std::shared_ptr<spdlog::logger>, 5> by_target;

    Loggers() {
        // The order must match Target, whose value is the index: Target::Scan is 2 and gives
        // "Zemlitra::app::scan".
        static constexpr std::array<const char*, 5> kNames = {
            "Zemlitra", "Zemlitra::app", "Zemlitra::app::scan", "Zemlitra::app::batch",
            "Zemlitra::storage"};
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            by_target[i] = std::make_shared<spdlog::logger>(kNames[i], sinks);
            by_target[i]->set_level(spdlog::level::info);
        }
    }
};

Loggers& loggers() {
    static Loggers instance;
    return instance;
}

}  // namespace

spdlog::logger& get(Target target) {
    return *loggers().by_target[static_cast<std::size_t>(target)];
}

void add_sink(spdlog::sink_ptr sink) {
    loggers().sinks->add_sink(std::move(sink));
}

void remove_sink(const spdlog::sink_ptr& sink) {
    loggers().sinks->remove_sink(sink);
}

void flush() {
    loggers().sinks->flush();
}

}  // namespace zemlitra::log
