#pragma once

// A batch run of the desktop: started on the UI thread, worked on one
// detached thread, its one outcome received by the frame update.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "zemlitra/batch_run.hpp"
#include "zemlitra/expected.hpp"

namespace zemlitra {

struct App;

// The written path, or the text of what went wrong.
using BatchOutcome = Expected<std::filesystem::path, std::string>;
// Rows done; written by the worker, read by the UI.
using BatchCounter = std::atomic<std::uint32_t>;

// Everything one run needs, moved whole into its thread.
struct BatchJob {
    BatchWork work;
    std::filesystem::path path;
    std::promise<BatchOutcome> sender;
    std::shared_ptr<BatchCounter> progress;
};

// What the UI keeps of the run going.
struct RunningBatch {
    std::future<BatchOutcome> receiver;
    std::shared_ptr<BatchCounter> progress;
    std::size_t total = 0;
};

// Asks for the output file and starts the run of the valid rows. Does
// nothing without one, while a run goes or when the dialog is cancelled.
void start_batch(App& app, BatchOutput output, double now);

// The body of the worker: renders the rows, writes the file and sends the
// outcome. A fault ends it without a message, which closes the channel.
void run_batch_job(BatchJob job);

}  // namespace zemlitra
