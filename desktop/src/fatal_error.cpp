/*
 * Turns a fault into a log record and a box for the user. The terminate handler and report_fault
 * reduce it to a location and a message, which go through fatal_fault_hook to show_fatal_error.
 * The box function is an atomic pointer, so it can be replaced while another thread reports a
 * fault.
 */
#include "fatal_error.hpp"

#include <fmt/format.h>

#include <atomic>
#include <cstdlib>

#include "app/shell/product.hpp"
#include "app/shell/texts.hpp"
#include "log.hpp"
#include "platform/message_box.hpp"
#include "storage.hpp"

namespace zemlitra {

namespace {

std::atomic<FatalBox> g_fatal_box{&show_warning_box};

void terminate_handler() {
    if (auto fault = std::current_exception()) {
        report_fault(fault, SourceLocation::current());
    } else {
        // Terminate can also come without an exception, for example when a joinable std::thread is
        // destroyed.
        fatal_fault_hook("std::terminate", "");
    }
    std::abort();
}

}  // namespace

void set_fatal_box(FatalBox box) {
    g_fatal_box.store(box);
}

std::string fatal_error_text() {
    return fmt::format("{}\n\n{}", tr(detect_language(), TextKey::FatalError),
                       log_file_path().string());
}

void show_fatal_error(const std::string& message) {
    log::get(log::Target::Zemlitra).error("{}", message);
    // Flushed first, because the box holds this thread until it is closed.
    log::flush();
    g_fatal_box.load()(kProductName, fatal_error_text());
}

void fatal_fault_hook(std::string_view location, std::string_view message) {
    show_fatal_error(fmt::format("panic at {}: {}", location, message));
}

void report_fault(std::exception_ptr fault, SourceLocation where) {
    const auto located = [](const SourceLocation& at) {
        return fmt::format("{}:{}", at.file_name(), at.line());
    };
    try {
        // Rethrowing reveals the type behind the pointer. The first handler that matches wins, so
        // a FatalFault reports its own place instead of `where`.
        std::rethrow_exception(fault);
    } catch (const FatalFault& fatal) {
        fatal_fault_hook(located(fatal.where()), fatal.message());
    } catch (const std::exception& error) {
        fatal_fault_hook(located(where), error.what());
    } catch (...) {
        fatal_fault_hook(located(where), "");
    }
}

void install_fatal_hook() {
    std::set_terminate(&terminate_handler);
}

}  // namespace zemlitra
