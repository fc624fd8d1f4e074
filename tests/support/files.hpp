/*
 * Both readers share one template and the span writer hands over to the string_view one, so the
 * binary mode and the failure check stand once for reading and once for writing.
 */
#pragma once

// Whole files read and written in one call. A file that cannot be opened or
// written fails the test.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "zemlitra/model.hpp"

namespace zemlitra::testing {

// Stream buffer iterators take every byte, whitespace included. EXPECT_TRUE does not stop the
// test: after a failed open the caller still gets an empty container and carries on.
template <class Container>
Container read_whole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot open " << path;
    return Container(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string read_file(const std::filesystem::path& path) {
    return read_whole<std::string>(path);
}

inline Bytes read_bytes(const std::filesystem::path& path) {
    return read_whole<Bytes>(path);
}

inline void write_file(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    EXPECT_TRUE(out.good()) << "cannot write " << path;
}

inline void write_file(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    write_file(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace zemlitra::testing
