#pragma once

// The last line of defence: a fault that should never happen is logged and
// shown in the fatal-error box, on the thread where it happened.

#include <exception>
#include <string>
#include <string_view>

#include "zemlitra/fatal.hpp"

namespace zemlitra {

// Shows the box (title, text) and returns when it is closed.
using FatalBox = void (*)(const char* title, const std::string& text);

// The box used by show_fatal_error; the native one unless replaced (tests).
void set_fatal_box(FatalBox box);

// The text of the box: key 182 in the environment's language, a blank line
// and the log file's path.
std::string fatal_error_text();

// Logs the message at Error level, flushes and shows the box.
void show_fatal_error(const std::string& message);

// "panic at {location}: {message}" through show_fatal_error.
void fatal_fault_hook(std::string_view location, std::string_view message);

// Reports the exception in flight (a FatalFault with its own location, any
// other exception at `where`, a value that is no exception with no message).
void report_fault(std::exception_ptr fault, SourceLocation where = SourceLocation::current());

// Installs the terminate handler that reports the fault and then aborts.
void install_fatal_hook();

// Runs the body of a thread; a fault is reported there and ends only that work.
template <class Body>
void run_guarded(Body&& body, SourceLocation where = SourceLocation::current()) {
    try {
        body();
    } catch (...) {
        report_fault(std::current_exception(), where);
    }
}

}  // namespace zemlitra
