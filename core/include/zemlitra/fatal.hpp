#pragma once

// A fault that should never happen (an in-memory encoding failing, an
// embedded font not loading). It is thrown as FatalFault and caught at the
// top of the thread, where the application logs it and shows the fatal-error
// box; the engine itself never reports it.

#include <exception>
#include <string>
#include <version>

#if defined(__cpp_lib_source_location)
#include <source_location>
#endif

namespace zemlitra {

#if defined(__cpp_lib_source_location)
using SourceLocation = std::source_location;
#else
// Compilers whose standard library lacks std::source_location (clang 14 with
// libstdc++ 12, used for the fuzzing build) get the same two accessors.
class SourceLocation {
  public:
    static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                            unsigned line = __builtin_LINE()) {
        SourceLocation location;
        location.file_ = file;
        location.line_ = line;
        return location;
    }
    constexpr const char* file_name() const { return file_; }
    constexpr unsigned line() const { return line_; }

  private:
    const char* file_ = "";
    unsigned line_ = 0;
};
#endif

class FatalFault : public std::exception {
  public:
    FatalFault(std::string message, SourceLocation where)
        : message_(std::move(message)), where_(where) {}

    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& message() const { return message_; }
    const SourceLocation& where() const { return where_; }

  private:
    std::string message_;
    SourceLocation where_;
};

[[noreturn]] inline void raise_fatal(std::string message,
                                     SourceLocation where = SourceLocation::current()) {
    throw FatalFault(std::move(message), where);
}

}  // namespace zemlitra
