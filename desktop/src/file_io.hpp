#pragma once

// Whole-file reads, and writes that never leave a cut-off file behind.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "zemlitra/expected.hpp"

namespace zemlitra {

// The whole file, or the error of the failure.
Expected<std::string, std::error_code> read_whole_file(const std::filesystem::path& path);

// A file the user chose, read whole when it is a regular file of at most
// `limit` bytes. It is opened without waiting (a FIFO without a writer does
// not block) and anything else than a regular file is refused with
// not_a_regular_file(). A larger file, whether by its reported size or by the
// bytes read, gives std::errc::file_too_large; at most `limit` + 1 bytes are
// ever read.
Expected<std::string, std::error_code> read_file_within(const std::filesystem::path& path,
                                                        std::uintmax_t limit);

// The error of a device, FIFO, socket or folder where a file was expected.
std::error_code not_a_regular_file();

// The bytes of a file read whole, as the engine takes them.
inline std::span<const std::uint8_t> file_bytes(std::string_view bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

enum class FileAccess {
    Private,  // readable and writable by the user only (0600)
    Shared,   // the permission bits of the file replaced; a new file gets
              // 0666 less the umask
};

// Replaces `path` with exactly `bytes`: they go to a new temporary file in the
// same folder, which is flushed to disk and then renamed over `path`. The
// target is therefore either the old file or the whole new one, and a failed
// write removes its temporary file. Temporaries that earlier replacements of
// the same target left when they were cut off are removed first. A symbolic
// link at `path` is replaced by the file. Returns the error of a failure.
std::error_code replace_file(const std::filesystem::path& path, std::string_view bytes,
                             FileAccess access);

// Removes the temporaries that cut-off replacements of `target` left beside
// it: regular files of the user's named like replace_file's, and no others.
void remove_leftover_temporaries(const std::filesystem::path& target);

// Makes `to` a second name of the file `from` (a hard link), replacing what
// `to` was in one step; no byte is copied. Fails on file systems without
// hard links. Returns the error of a failure, which leaves `to` as it was.
std::error_code link_over(const std::filesystem::path& from, const std::filesystem::path& to);

// The system's description of the error with its number:
// "Permission denied (os error 13)".
std::string describe_error(const std::error_code& error);

}  // namespace zemlitra
