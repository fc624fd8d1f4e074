// Zemlitra: prepares the log, installs the fatal-fault hook and runs the
// window until it closes. Command-line arguments are ignored. A window
// system that cannot be started is reported on standard error as well and
// ends the program with a failure status.

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>

#include "allocator_options.hpp"
#include "app/shell/product.hpp"
#include "environment_locale.hpp"
#include "fatal_error.hpp"
#include "log.hpp"
#include "logging.hpp"
#include "storage.hpp"
#include "window.hpp"

int main() {
    using namespace zemlitra;
    set_allocator_options();
    use_environment_locale();
    install_file_logger(log_file_path());
    log::get(log::Target::Zemlitra).info("{} starting", kProductVersion);
    install_fatal_hook();
    int status = EXIT_SUCCESS;
    if (auto error = run_window()) {
        const std::string message = fmt::format("window system error: {}", *error);
        fmt::print(stderr, "{}: {}\n", kProductName, message);
        show_fatal_error(message);
        status = EXIT_FAILURE;
    }
    log::get(log::Target::Zemlitra).info("{} closed", kProductName);
    log::flush();
    return status;
}
