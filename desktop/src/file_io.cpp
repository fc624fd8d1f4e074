#include "file_io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>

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

mode_t mode_of(FileAccess access) {
    return access == FileAccess::Private ? mode_t{0600} : mode_t{0666} & ~process_umask();
}

// Flushes the folder's entry of a renamed file; a folder that cannot be
// opened or flushed leaves the rename done all the same.
void sync_folder(const fs::path& folder) {
    FileDescriptor dir(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        ::fsync(dir.get());
}

// The name of a new, empty file beside the target, hidden from folder
// listings, is written into `name`; returns its descriptor or -1.
int create_temporary(const fs::path& target, std::string& name) {
    name = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    return ::mkostemp(name.data(), O_CLOEXEC);
}

std::error_code write_and_rename(const fs::path& temporary, FileDescriptor& file,
                                 const fs::path& target, std::string_view bytes,
                                 FileAccess access) {
    if (::fchmod(file.get(), mode_of(access)) != 0)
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

}  // namespace

Expected<std::string, std::error_code> read_whole_file(const fs::path& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        return unexpected(last_error());
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count == 0)
            return bytes;
        if (count < 0 && errno != EINTR)
            return unexpected(last_error());
        if (count > 0)
            bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

Expected<std::string, std::error_code> read_file_within(const fs::path& path,
                                                        std::uintmax_t limit) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size > limit)
        return unexpected(std::make_error_code(std::errc::file_too_large));
    return read_whole_file(path);
}

std::error_code replace_file(const fs::path& path, std::string_view bytes, FileAccess access) {
    std::string temporary;
    FileDescriptor file(create_temporary(path, temporary));
    if (file.get() < 0)
        return last_error();
    const std::error_code error = write_and_rename(temporary, file, path, bytes, access);
    if (error)
        ::unlink(temporary.c_str());
    return error;
}

}  // namespace zemlitra
