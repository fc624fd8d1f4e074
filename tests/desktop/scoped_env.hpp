/*
 * Notes each variable's old value before changing it and puts the values back when the scope ends.
 * The environment belongs to the whole process, so other threads must not use it meanwhile.
 */
#pragma once

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zemlitra::testing {

// Sets or unsets (nullptr) environment variables for one scope and restores
// them afterwards.
class ScopedEnv {
  public:
    ScopedEnv(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name);
            // Copied, because getenv's pointer may not outlive the change.
            saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
            set(name, value);
        }
    }
    ~ScopedEnv() {
        // Backwards, so that a name listed twice ends with its first, original value.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            set(it->first.c_str(), it->second ? it->second->c_str() : nullptr);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    static void set(const char* name, const char* value) {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }

    // No value means the variable was unset, which differs from empty.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace zemlitra::testing
