#pragma once

#include <cstdio>
#include <string>

namespace zemlitra::testing {

struct CommandResult {
    int status;
    std::string output;  // stdout and stderr
};

// Runs a shell command line; a status of -1 if it could not be started.
inline CommandResult run_command(const std::string& command) {
    CommandResult result{-1, {}};
    FILE* pipe = ::popen(("exec 2>&1; " + command).c_str(), "r");
    if (pipe == nullptr)
        return result;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        result.output.append(buffer, n);
    result.status = ::pclose(pipe);
    return result;
}

}  // namespace zemlitra::testing
