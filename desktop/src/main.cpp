// Zemlitra: prepares the log, installs the fatal-fault hook and runs the
// window until it closes. Command-line arguments are ignored.

#include <fmt/format.h>
#include <malloc.h>

#include "app/product.hpp"
#include "fatal_error.hpp"
#include "log.hpp"
#include "logging.hpp"
#include "storage.hpp"
#include "window.hpp"

int main() {
    using namespace zemlitra;
    // Blocks of 16 MiB and more (print page rasters and their compression
    // buffers) go back to the system when freed; otherwise the heap of each
    // thread of a batch run would keep the largest it has seen.
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    install_file_logger(log_file_path());
    log::get(log::Target::Zemlitra).info("{} starting", kProductVersion);
    install_fatal_hook();
    if (auto error = run_window()) {
        show_fatal_error(fmt::format("window system error: {}", *error));
    }
    log::get(log::Target::Zemlitra).info("{} closed", kProductName);
    log::flush();
    return 0;
}
