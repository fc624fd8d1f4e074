#pragma once

// A fault that should never happen (an in-memory encoding failing, an
// embedded font not loading). It is thrown as FatalFault and caught at the
// top of the thread, where the application logs it and shows the fatal-error
// box; the engine itself never reports it.

#include <exception>
#include <source_location>
#include <string>

namespace zemlitra {

class FatalFault : public std::exception {
  public:
    FatalFault(std::string message, std::source_location where)
        : message_(std::move(message)), where_(where) {}

    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& message() const { return message_; }
    const std::source_location& where() const { return where_; }

  private:
    std::string message_;
    std::source_location where_;
};

[[noreturn]] inline void raise_fatal(std::string message,
                                     std::source_location where = std::source_location::current()) {
    throw FatalFault(std::move(message), where);
}

}  // namespace zemlitra
