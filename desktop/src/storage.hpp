#pragma once

// The saved library on disk: the data folder, codes.json with its temporary,
// backup and set-aside copies, and the log file's path. Saves of several
// running copies on one data folder take turns through a lock file there.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "zemlitra/library.hpp"

namespace zemlitra {

// Reads the environment on every call.
std::filesystem::path data_dir();
std::filesystem::path log_file_path();

struct NoLibrary {};
// A library, no file at all, or the error text of a file that cannot be read.
using LoadOutcome = std::variant<Library, NoLibrary, std::string>;
LoadOutcome load_library(const std::filesystem::path& file);

struct StartupLibrary {
    Library library;
    std::optional<std::string> notice;  // English, shown as a sticky toast
};

// One data folder's codes.json. It remembers what start-up recovery asks of
// the next save.
class LibraryStore {
  public:
    explicit LibraryStore(std::filesystem::path data_dir);

    // Loads codes.json, falling back to the backup and setting a damaged
    // file aside; logs the recovery. `now` names the set-aside file.
    StartupLibrary load_at_startup(
        std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

    // Writes the whole library with schema 1. On failure logs
    // "saving library: {}" and returns the error text; the caller shows the
    // toast.
    std::optional<std::string> save(Library library);

    const std::filesystem::path& data_dir() const { return data_dir_; }

  private:
    std::optional<std::string> write_files(const Library& library);

    std::filesystem::path data_dir_;
    // codes.json is known to be damaged: it must not become the backup.
    bool skip_next_backup_ = false;
    // A damaged codes.json that could not be moved aside at start-up: the
    // next save copies it there before replacing it.
    std::optional<std::filesystem::path> pending_set_aside_;
};

}  // namespace zemlitra
