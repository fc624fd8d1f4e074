#pragma once

// The saved library on disk: the data folder, codes.json with its temporary,
// backup and set-aside copies, and the log file's path.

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
    // file aside; logs the recovery.
    StartupLibrary load_at_startup();

    // Writes the whole library. On failure logs "saving library: {}" and
    // returns the error text; the caller shows the toast.
    std::optional<std::string> save(const Library& library);

    const std::filesystem::path& data_dir() const { return data_dir_; }

  private:
    std::filesystem::path data_dir_;
    bool skip_next_backup_ = false;
    std::optional<std::filesystem::path> pending_set_aside_;
};

}  // namespace zemlitra
