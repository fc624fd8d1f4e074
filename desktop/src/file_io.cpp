#include "file_io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>

#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace fs = std::filesystem;

namespace {

std::error_code last_error() {
    return {errno, std::generic_category()};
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
    // Closes now and reports a close that failed.
    std::error_code close() {
        const int result = ::close(std::exchange(fd_, -1));
        return result == 0 ? std::error_code() : last_error();
    }

  private:
    int fd_;
};

std::error_code write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR)
            return last_error();
        if (count > 0)
            bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return {};
}

// The process's umask, read without changing it (other threads may be
// creating files); the old set-and-restore only when /proc is missing.
mode_t process_umask() {
    static const mode_t mask = [] {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line)) {
            unsigned value = 0;
            if (std::sscanf(line.c_str(), "Umask: %o", &value) == 1)
                return static_cast<mode_t>(value);
        }
        const mode_t old = ::umask(022);
        ::umask(old);
        return old;
    }();
    return mask;
}

// A shared file keeps the permission bits of the file it replaces (of the
// file a symbolic link there points to).
mode_t mode_of(const fs::path& target, FileAccess access) {
    if (access == FileAccess::Private)
        return 0600;
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0)
        return info.st_mode & 0777;
    return mode_t{0666} & ~process_umask();
}

// Flushes the folder's entry of a renamed file; a folder that cannot be
// opened or flushed leaves the rename done all the same.
void sync_folder(const fs::path& folder) {
    FileDescriptor dir(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        ::fsync(dir.get());
}

// Temporaries are named "." + the target's name + "." + the six letters or
// digits that mkostemp puts in place of "XXXXXX", hidden from folder listings.
constexpr std::size_t kUniqueLength = 6;

std::string temporary_prefix(const fs::path& target) {
    return "." + target.filename().string() + ".";
}

bool is_temporary_name(std::string_view name, std::string_view prefix) {
    return name.size() == prefix.size() + kUniqueLength && name.starts_with(prefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return is_ascii_alpha(c) || is_ascii_digit(c); });
}

bool is_own_regular_file(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

fs::path folder_of(const fs::path& target) {
    return target.parent_path().empty() ? fs::path(".") : target.parent_path();
}

// The name of a new, empty file beside the target is written into `name`;
// returns its descriptor or -1.
int create_temporary(const fs::path& target, std::string& name) {
    name = (target.parent_path() / (temporary_prefix(target) + std::string(kUniqueLength, 'X')))
               .string();
    return ::mkostemp(name.data(), O_CLOEXEC);
}

std::error_code write_and_rename(const fs::path& temporary, FileDescriptor& file,
                                 const fs::path& target, std::string_view bytes,
                                 FileAccess access) {
    if (::fchmod(file.get(), mode_of(target, access)) != 0)
        return last_error();
    if (auto error = write_all(file.get(), bytes))
        return error;
    if (::fsync(file.get()) != 0)
        return last_error();
    if (auto error = file.close())
        return error;
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return last_error();
    sync_folder(target.parent_path());
    return {};
}

// Appends what the descriptor gives until its end, or until `bytes` holds
// `at_most` bytes.
std::error_code read_into(int fd, std::string& bytes, std::size_t at_most) {
    char buffer[65536];
    while (bytes.size() < at_most) {
        const ssize_t count = ::read(fd, buffer, std::min(sizeof buffer, at_most - bytes.size()));
        if (count == 0)
            return {};
        if (count < 0 && errno != EINTR)
            return last_error();
        if (count > 0)
            bytes.append(buffer, static_cast<std::size_t>(count));
    }
    return {};
}

// The error that refuses what `info` describes, if any.
std::error_code refusal(const struct stat& info, std::uintmax_t limit) {
    if (!S_ISREG(info.st_mode))
        return not_a_regular_file();
    if (static_cast<std::uintmax_t>(info.st_size) > limit)
        return std::make_error_code(std::errc::file_too_large);
    return {};
}

class FileErrorCategory final : public std::error_category {
  public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int) const override { return "Not a regular file"; }
};

}  // namespace

Expected<std::string, std::error_code> read_whole_file(const fs::path& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        return unexpected(last_error());
    std::string bytes;
    if (auto error = read_into(file.get(), bytes, bytes.max_size()))
        return unexpected(error);
    return bytes;
}

Expected<std::string, std::error_code> read_file_within(const fs::path& path,
                                                        std::uintmax_t limit) {
    // Looked at before it is opened, so that no device is ever opened, and
    // again on the descriptor, in case the path was changed in between.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return unexpected(last_error());
    if (auto error = refusal(info, limit))
        return unexpected(error);
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return unexpected(last_error());
    if (::fstat(file.get(), &info) != 0)
        return unexpected(last_error());
    if (auto error = refusal(info, limit))
        return unexpected(error);
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return unexpected(last_error());

    // One byte more than the limit tells a file that grew since.
    std::string bytes;
    const std::size_t at_most = std::min<std::uintmax_t>(limit, bytes.max_size() - 1) + 1;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    if (auto error = read_into(file.get(), bytes, at_most))
        return unexpected(error);
    if (bytes.size() > limit)
        return unexpected(std::make_error_code(std::errc::file_too_large));
    return bytes;
}

std::error_code not_a_regular_file() {
    static const FileErrorCategory category;
    return {1, category};
}

void remove_leftover_temporaries(const fs::path& target) {
    const std::string prefix = temporary_prefix(target);
    std::error_code error;
    for (fs::directory_iterator entry(folder_of(target), error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path& path = entry->path();
        if (is_temporary_name(path.filename().native(), prefix) && is_own_regular_file(path))
            ::unlink(path.c_str());
    }
}

std::error_code replace_file(const fs::path& path, std::string_view bytes, FileAccess access) {
    remove_leftover_temporaries(path);
    std::string temporary;
    FileDescriptor file(create_temporary(path, temporary));
    if (file.get() < 0)
        return last_error();
    const std::error_code error = write_and_rename(temporary, file, path, bytes, access);
    if (error)
        ::unlink(temporary.c_str());
    return error;
}

// True when both paths name the same file.
bool same_file(const fs::path& a, const fs::path& b) {
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::error_code link_over(const fs::path& from, const fs::path& to) {
    // A rename between two names of one file would leave both.
    if (same_file(from, to))
        return {};
    std::string temporary;
    if (FileDescriptor(create_temporary(to, temporary)).get() < 0)
        return last_error();
    // The link takes over the new name; the empty file made it unique.
    std::error_code error;
    if (::unlink(temporary.c_str()) != 0 || ::link(from.c_str(), temporary.c_str()) != 0 ||
        ::rename(temporary.c_str(), to.c_str()) != 0) {
        error = last_error();
        ::unlink(temporary.c_str());
    }
    return error;
}

std::string describe_error(const std::error_code& error) {
    return error.message() + " (os error " + std::to_string(error.value()) + ")";
}

}  // namespace zemlitra
