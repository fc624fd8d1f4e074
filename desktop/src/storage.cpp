#include "storage.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "log.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace fs = std::filesystem;

namespace {

// The library holds Wi-Fi passwords: its files are the user's alone.
constexpr mode_t kPrivateMode = 0600;

constexpr std::string_view kRestoredNotice = "Restored your codes from the backup copy.";

fs::path library_file(const fs::path& dir) {
    return dir / "codes.json";
}

fs::path with_extension(fs::path file, std::string_view extension) {
    return file.replace_extension(extension);
}

fs::path temporary_file(const fs::path& file) {
    return with_extension(file, ".json.tmp");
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

std::string os_error(const fs::path& path, int error) {
    return fmt::format("{}: {}", shown(path), std::generic_category().message(error));
}

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }

    int get() const { return fd_; }
    // Closes now and reports the error of a close that failed.
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

// The whole file, or the errno of the failure.
Expected<std::string, int> read_file(const fs::path& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        return unexpected(errno);
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count == 0)
            return bytes;
        if (count < 0 && errno != EINTR)
            return unexpected(errno);
        if (count > 0)
            bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

int write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR)
            return errno;
        if (count > 0)
            bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return 0;
}

enum class Flush : bool { No, Yes };

// Creates or truncates the file, readable and writable by the user only.
std::optional<std::string> write_private_file(const fs::path& path, std::string_view bytes,
                                              Flush flush) {
    FileDescriptor file(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kPrivateMode));
    if (file.get() < 0)
        return os_error(path, errno);
    if (::fchmod(file.get(), kPrivateMode) != 0)
        return os_error(path, errno);
    if (const int error = write_all(file.get(), bytes))
        return os_error(path, error);
    if (flush == Flush::Yes && ::fsync(file.get()) != 0)
        return os_error(path, errno);
    if (const int error = file.close())
        return os_error(path, error);
    return std::nullopt;
}

std::optional<std::string> copy_private_file(const fs::path& from, const fs::path& to) {
    const auto bytes = read_file(from);
    if (!bytes)
        return os_error(from, bytes.error());
    return write_private_file(to, *bytes, Flush::No);
}

bool file_exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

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
    const auto bytes = read_file(file);
    if (!bytes) {
        if (bytes.error() == ENOENT)
            return NoLibrary{};
        return std::generic_category().message(bytes.error());
    }
    auto library = deserialize_library(*bytes);
    if (!library)
        return library.error();
    return std::move(*library);
}

LibraryStore::LibraryStore(fs::path data_dir) : data_dir_(std::move(data_dir)) {}

StartupLibrary LibraryStore::load_at_startup(std::chrono::system_clock::time_point now) {
    const fs::path file = library_file(data_dir_);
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
            .warn("last folder {} is not valid UTF-8; saved without it",
                  to_valid_utf8(*library.last_dir));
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
    if (pending_set_aside_ && file_exists(file)) {
        if (auto failed = copy_private_file(file, *pending_set_aside_))
            return failed;
    }
    const fs::path temporary = temporary_file(file);
    if (auto failed = write_private_file(temporary, *text, Flush::Yes))
        return failed;
    if (!skip_next_backup_ && file_exists(file)) {
        // A backup that cannot be made does not stop the save.
        copy_private_file(file, backup_file(file));
    }
    fs::rename(temporary, file, error);
    if (error)
        return fmt::format("{}: {}", shown(file), error.message());
    return std::nullopt;
}

}  // namespace zemlitra
