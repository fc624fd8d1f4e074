/*
 * Checks how a fatal fault is logged at error level and shown in a message box, with the box
 * replaced by a plain function that records its arguments. The fixture clears the recorded boxes
 * and adds a fresh log sink before its tests run, so a test can compare both lists whole. The last
 * test stands outside the fixture, because its fault ends the process and has to be watched from a
 * parent.
 */
#include "fatal_error.hpp"

#include <gtest/gtest.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <thread>

#include "app/shell/texts.hpp"
#include "desktop/scoped_env.hpp"
#include "log.hpp"
#include "storage.hpp"

namespace zemlitra {
namespace {

struct Shown {
    std::string title;
    std::string text;
    std::thread::id thread;
};

// A box can be shown from a worker thread, so the push takes this lock. The tests read g_shown
// without it, which holds because they join the worker first.
std::mutex g_shown_mutex;
std::vector<Shown> g_shown;

void capture_box(const char* title, const std::string& text) {
    std::lock_guard lock(g_shown_mutex);
    g_shown.push_back({title, text, std::this_thread::get_id()});
}

class ErrorCapture final : public spdlog::sinks::base_sink<std::mutex> {
  public:
    std::vector<std::string> errors;

  protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // Records of other levels are dropped, so a test can compare the whole list even when
        // something else is logged on the way.
        if (msg.level == spdlog::level::err) {
            errors.emplace_back(msg.payload.data(), msg.payload.size());
        }
    }
    void flush_() override {}
};

class FatalErrorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_shown.clear();
        set_fatal_box(&capture_box);
        log::add_sink(sink_);
    }
    void TearDown() override { log::remove_sink(sink_); }

    testing::ScopedEnv lang_{{"LANG", "en_US.UTF-8"}};
    std::shared_ptr<ErrorCapture> sink_ = std::make_shared<ErrorCapture>();
};

TEST_F(FatalErrorTest, BoxNamesTheLogFileUnderTheEnvironmentsLanguage) {
    // Set after SetUp has put English in place, so the German text expected below needs the
    // language to be looked up no earlier than the call.
    const testing::ScopedEnv german{{"LANG", "de_DE.UTF-8"}};
    show_fatal_error("window system error: no display");
    ASSERT_EQ(g_shown.size(), 1u);
    EXPECT_EQ(g_shown[0].title, "Zemlitra");
    EXPECT_EQ(g_shown[0].text,
              std::string(tr(Lang::De, TextKey::FatalError)) + "\n\n" + log_file_path().string());
    EXPECT_EQ(sink_->errors, std::vector<std::string>{"window system error: no display"});
}

TEST_F(FatalErrorTest, FaultsAreReportedWithTheirLocation) {
    const auto where = SourceLocation::current();
    try {
        raise_fatal("in-memory PNG", where);
    } catch (...) {
        // No location is passed here, so the one expected in the log has to travel with the
        // exception.
        report_fault(std::current_exception());
    }
    try {
        // An int is no std::exception and has no message: the text after the location stays empty,
        // and the location comes from the argument.
        throw 42;
    } catch (...) {
        report_fault(std::current_exception(), where);
    }
    const std::string location =
        std::string(where.file_name()) + ":" + std::to_string(where.line());
    EXPECT_EQ(sink_->errors, (std::vector<std::string>{"panic at " + location + ": in-memory PNG",
                                                       "panic at " + location + ": "}));
}

TEST_F(FatalErrorTest, FaultOnAWorkerShowsTheBoxThereAndEndsOnlyThatWork) {
    bool after_fault = false;
    std::thread::id worker_id;
    std::thread worker([&] {
        worker_id = std::this_thread::get_id();
        run_guarded([&] {
            // This has to leave the lambda at once, or after_fault turns true. The join below then
            // needs run_guarded to return normally, since an exception leaving the thread would
            // end the process.
            raise_fatal("failed to spawn thread");
            after_fault = true;
        });
    });
    worker.join();
    EXPECT_FALSE(after_fault);
    ASSERT_EQ(g_shown.size(), 1u);
    EXPECT_EQ(g_shown[0].thread, worker_id);
    ASSERT_EQ(sink_->errors.size(), 1u);
    EXPECT_TRUE(sink_->errors[0].starts_with("panic at "));
    EXPECT_TRUE(sink_->errors[0].ends_with(": failed to spawn thread"));
}

void print_box(const char*, const std::string&) {
    std::fputs("fatal box shown\n", stderr);
}

TEST(FatalHook, UncaughtFaultIsLoggedAndShownBeforeTheProcessEnds) {
    // This style runs the test program anew for the child process, which suits a statement that
    // starts threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto fault = [] {
        log::add_sink(std::make_shared<spdlog::sinks::stderr_sink_st>());
        set_fatal_box(&print_box);
        install_fatal_hook();
        // The exception leaves the thread's function uncaught, which calls std::terminate for the
        // whole process.
        std::thread([] { raise_fatal("in-memory write"); }).join();
    };
    // The middle group lets further lines stand between the two texts, yet the log line has to
    // come before the box.
    EXPECT_DEATH(fault(),
                 "panic at .*fatal_error_test\\.cpp:[0-9]+: in-memory write(.|\n)*fatal box shown");
}

}  // namespace
}  // namespace zemlitra
