/*
 * Runs a batch from the save dialog to the closing toast. `start_batch` gathers the valid rows and
 * settings into a BatchJob, moves it to a detached thread and keeps a RunningBatch in
 * `app.batch_job`. The two sides then share just an atomic counter and a promise with its future.
 * `poll_batch` looks at the future without blocking, and clears `app.batch_job` once the run has
 * ended, which lets the next one start.
 */
#include "app/batch/job.hpp"

#include <fmt/format.h>

#include <chrono>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "app/app.hpp"
#include "app/make/export.hpp"
#include "app/shell/texts.hpp"
#include "app/tabs.hpp"
#include "fatal_error.hpp"
#include "file_io.hpp"
#include "log.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace {

constexpr double kPollRepaintSeconds = 0.1;

// One thread of the machine is left to the window.
unsigned render_threads() {
    // The count may be 0 when the machine does not tell it, so both 0 and 1 give one thread, and 8
    // gives 7.
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 1 ? cores - 1 : 1;
}

// The label in double quotes, with quotes, backslashes and control
// characters escaped by a backslash.
std::string quoted_label(std::string_view label) {
    std::string out = "\"";
    for_each_scalar(label, [&](const DecodedScalar& decoded, std::size_t) {
        const char32_t c = decoded.scalar;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
            out += fmt::format("\\u{{{:x}}}", static_cast<std::uint32_t>(c));
        } else {
            append_utf8(out, c);
        }
    });
    return out + "\"";
}

BatchOutcome write_batch_file(const std::filesystem::path& path, const Bytes& bytes) {
    const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (const std::error_code error = replace_file(path, data, FileAccess::Shared)) {
        return unexpected(describe_error(error));
    }
    return path;
}

// Positions in the result count valid rows only. With the second of three rows invalid, index 1 is
// the third row of the input, so indexes from the run must be looked up in this list and not in
// `app.batch_rows`.
std::vector<BatchCode> runnable_rows(const std::vector<BatchRow>& rows) {
    std::vector<BatchCode> codes;
    for (const BatchRow& row : rows) {
        if (row.result) {
            codes.push_back({row.label, clone_payload(*row.result)});
        }
    }
    return codes;
}

BatchWork batch_work(const App& app, std::vector<BatchCode> rows, BatchOutput output) {
    BatchWork work{std::move(rows), app.design.style, app.design.logo_png,
                   output,          app.sheet,        app.batch_print_names};
    // The paper and the other sheet settings are those of `app.sheet`, but the layout is the one
    // chosen for batches. Only the job's own sheet is changed.
    work.sheet.template_ = app.batch_template;
    return work;
}

void spawn_worker(BatchJob job) {
    try {
        // The promise inside the job can be moved but not copied, so the lambda owns the job and
        // is mutable to pass it on. Nothing joins the thread: its outcome comes back through the
        // promise alone.
        std::thread([job = std::move(job)]() mutable {
            run_guarded([&] { run_batch_job(std::move(job)); });
        }).detach();
    } catch (const std::system_error&) {
        raise_fatal("failed to spawn thread");
    }
}

void report_outcome(App& app, const BatchOutcome& outcome, double now) {
    spdlog::logger& logger = log::get(log::Target::Batch);
    if (!outcome) {
        logger.error("batch failed: {}", outcome.error());
        app.show_toast(std::string(tr(app.lang, TextKey::CouldNotSave)), ToastKind::Warning, now);
        return;
    }
    logger.info("batch saved {}", outcome->string());
    show_saved_toast(app, *outcome, now);
}

}  // namespace

void start_batch(App& app, BatchOutput output, double now) {
    if (app.batch_job) {
        return;
    }
    std::vector<BatchCode> rows = runnable_rows(app.batch_rows);
    if (rows.empty()) {
        return;
    }
    const bool zip = output == BatchOutput::Zip;
    const std::optional<std::filesystem::path> path =
        ask_save_path(app, zip ? "zemlitra-batch.zip" : "zemlitra-batch.pdf", zip ? "zip" : "pdf");
    if (!path) {
        return;
    }
    save_library(app, now);
    BatchJob job{
        batch_work(app, std::move(rows), output), *path, {}, std::make_shared<BatchCounter>(0)};
    // Counted from the job, because `rows` has been moved from by now.
    const std::size_t total = job.work.rows.size();
    log::get(log::Target::Batch).info("batch: {} codes -> {}", total, path->string());
    // The future and the counter must be taken before the job moves into the worker.
    RunningBatch running{job.sender.get_future(), job.progress, total};
    spawn_worker(std::move(job));
    app.batch_job = std::move(running);
}

void run_batch_job(BatchJob job) {
    const std::vector<BatchCode>& rows = job.work.rows;
    const auto result = run_batch(job.work, render_threads(), [&](std::size_t done) {
        job.progress->store(static_cast<std::uint32_t>(done));
    });
    // A failed run also carries its unscannable rows, so they are logged either way. They are
    // warnings and do not stop the file from being written.
    const std::vector<std::size_t>& unscannable =
        result ? result->unscannable_rows : result.error().unscannable_rows;
    for (const std::size_t row : unscannable) {
        log::get(log::Target::Batch)
            .warn("batch row {} did not pass the scan check", quoted_label(rows[row].label));
    }
    if (!result) {
        job.sender.set_value(unexpected(fmt::format("{}: {}", rows[result.error().row].label,
                                                    fmt_debug_error(result.error().error))));
        return;
    }
    // The file is written before the outcome is sent, so a ready future means that the disk work
    // is over.
    job.sender.set_value(write_batch_file(job.path, result->bytes));
}

void poll_batch(App& app, Frame& frame) {
    if (!app.batch_job) {
        return;
    }
    std::future<BatchOutcome>& receiver = app.batch_job->receiver;
    // A wait of zero only tests the future. While the run goes on, a repaint is asked for so that
    // the progress moves without any input.
    if (receiver.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        frame.request_repaint(kPollRepaintSeconds);
        return;
    }
    std::optional<BatchOutcome> outcome;
    try {
        outcome.emplace(receiver.get());
    } catch (const std::future_error&) {
        // The worker ended without a message.
    }
    // Drops the future that `receiver` refers to, so the outcome is taken out first. This also
    // happens when the worker sent nothing, or no further batch could start.
    app.batch_job.reset();
    if (outcome) {
        report_outcome(app, *outcome, frame.now);
    }
}

}  // namespace zemlitra
