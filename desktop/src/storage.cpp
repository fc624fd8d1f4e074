#include "storage.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "file_io.hpp"
#include "log.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kRestoredNotice = "Restored your codes from the backup copy.";

fs::path library_file(const fs::path& dir) {
    return dir / "codes.json";
}

fs::path with_extension(fs::path file, std::string_view extension) {
    return file.replace_extension(extension);
}

fs::path backup_file(const fs::path& file) {
    return with_extension(file, ".json.bak");
}

fs::path set_aside_file(const fs::path& file, std::chrono::system_clock::time_point now) {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    return with_extension(file,
                          fmt::format(".damaged-{}.json", std::max<std::int64_t>(seconds, 0)));
}

std::string shown(const fs::path& path) {
    return to_valid_utf8(path.native());
}

// The full path, for the notices: the data folder may be relative.
std::string shown_in_full(const fs::path& path) {
    std::error_code error;
    const fs::path full = fs::absolute(path, error);
    return shown(error ? path : full);
}

std::string os_error(const fs::path& path, const std::error_code& error) {
    return fmt::format("{}: {}", shown(path), error.message());
}

std::optional<std::string> write_private_file(const fs::path& path, std::string_view bytes) {
    if (const std::error_code error = replace_file(path, bytes, FileAccess::Private))
        return os_error(path, error);
    return std::nullopt;
}

std::optional<std::string> copy_private_file(const fs::path& from, const fs::path& to) {
    const auto bytes = read_whole_file(from);
    if (!bytes)
        return os_error(from, bytes.error());
    return write_private_file(to, *bytes);
}

// What saves cut off by a kill or a crash left: temporaries of the library
// and of its backup. Called with the save lock held, so that no running
// copy is writing them.
void remove_save_leftovers(const fs::path& file) {
    remove_leftover_temporaries(file);
    remove_leftover_temporaries(backup_file(file));
}

// A regular file that only its owner may read or write.
bool private_regular_file(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 077) == 0;
}

// The earlier library becomes the backup. When it is a private file of its
// own, the backup is that file under a second name, which copies nothing;
// otherwise, or where that fails, a private copy of it.
std::optional<std::string> back_up(const fs::path& file) {
    const fs::path backup = backup_file(file);
    if (private_regular_file(file) && !link_over(file, backup))
        return std::nullopt;
    return copy_private_file(file, backup);
}

bool file_exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// An advisory lock on the data folder's lock file, held for one save (or
// the clean-up at start-up), so that the saves of several running copies
// follow one another whole. A lock that cannot be taken does not stop the
// save.
class SaveLock {
  public:
    explicit SaveLock(const fs::path& dir)
        : fd_(::open((dir / "codes.json.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~SaveLock() {
        if (fd_ >= 0)
            ::close(fd_);  // releases the lock
    }
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

  private:
    int fd_;
};

}  // namespace

fs::path data_dir() {
    fs::path base;
    if (const char* appdata = std::getenv("APPDATA")) {
        base = appdata;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME")) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME")) {
        base = fs::path(home) / ".local/share";
    } else if (const char* tmpdir = std::getenv("TMPDIR")) {
        base = tmpdir;
    } else {
        base = "/tmp";
    }
    return base / "Tarnquill" / "Zemlitra";
}

fs::path log_file_path() {
    return data_dir() / "logs" / "zemlitra.log";
}

LoadOutcome load_library(const fs::path& file) {
    const auto bytes = read_whole_file(file);
    if (!bytes) {
        if (bytes.error() == std::errc::no_such_file_or_directory)
            return NoLibrary{};
        return bytes.error().message();
    }
    auto library = deserialize_library(*bytes);
    if (!library)
        return library.error();
    return std::move(*library);
}

LibraryStore::LibraryStore(fs::path data_dir) : data_dir_(std::move(data_dir)) {}

StartupLibrary LibraryStore::load_at_startup(std::chrono::system_clock::time_point now) {
    const fs::path file = library_file(data_dir_);
    {
        const SaveLock lock(data_dir_);
        remove_save_leftovers(file);
    }
    LoadOutcome outcome = load_library(file);
    if (auto* library = std::get_if<Library>(&outcome))
        return {std::move(*library), std::nullopt};
    if (std::holds_alternative<NoLibrary>(outcome))
        return {Library{}, std::nullopt};

    log::get(log::Target::Storage)
        .warn("codes.json unreadable ({}); trying backup", std::get<std::string>(outcome));
    LoadOutcome backup = load_library(backup_file(file));
    if (auto* library = std::get_if<Library>(&backup)) {
        skip_next_backup_ = true;
        return {std::move(*library), std::string(kRestoredNotice)};
    }

    const fs::path aside = set_aside_file(file, now);
    std::error_code error;
    fs::rename(file, aside, error);
    if (!error) {
        return {Library{}, fmt::format("Your saved codes file was damaged and was set aside as {}.",
                                       shown_in_full(aside))};
    }
    log::get(log::Target::Storage).warn("moving codes.json aside: {}", error.message());
    skip_next_backup_ = true;
    pending_set_aside_ = aside;
    return {Library{},
            fmt::format("Your saved codes file could not be read and was left in place at {}.",
                        shown_in_full(file))};
}

std::optional<std::string> LibraryStore::save(Library library) {
    library.schema = 1;
    if (library.last_dir && !is_valid_utf8(*library.last_dir)) {
        log::get(log::Target::Storage)
            .warn("last folder {} is not valid UTF-8; saved without it", *library.last_dir);
        library.last_dir.reset();
    }
    auto error = write_files(library);
    if (error) {
        log::get(log::Target::App).error("saving library: {}", *error);
        return error;
    }
    skip_next_backup_ = false;
    pending_set_aside_.reset();
    return std::nullopt;
}

std::optional<std::string> LibraryStore::write_files(const Library& library) {
    std::error_code error;
    fs::create_directories(data_dir_, error);
    if (error)
        return fmt::format("{}: {}", shown(data_dir_), error.message());

    const auto text = serialize_library_pretty(library);
    if (!text)
        return text.error();

    const fs::path file = library_file(data_dir_);
    const SaveLock lock(data_dir_);
    remove_save_leftovers(file);
    if (pending_set_aside_ && file_exists(file)) {
        if (auto failed = copy_private_file(file, *pending_set_aside_))
            return failed;
    }
    if (!skip_next_backup_ && file_exists(file)) {
        // A backup that cannot be made does not stop the save.
        back_up(file);
    }
    return write_private_file(file, *text);
}

}  // namespace zemlitra
