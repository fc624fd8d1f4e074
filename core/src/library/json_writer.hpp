#pragma once

// A streaming JSON writer for the library's two layouts: pretty (two-space
// indent, one member or element per line) and compact (no whitespace).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zemlitra {

class JsonWriter {
  public:
    enum class Layout : bool { Compact, Pretty };

    JsonWriter(std::string& out, Layout layout) : out_(out), pretty_(layout == Layout::Pretty) {}

    void begin_object() { open('{'); }
    void end_object() { close('}'); }
    void begin_array() { open('['); }
    void end_array() { close(']'); }

    // The name of the next member of the open object.
    void key(std::string_view name);

    // Bytes that are not valid UTF-8 are written as U+FFFD.
    void string(std::string_view text);
    // A string holding the base64 form of the bytes.
    void base64(std::span<const std::uint8_t> bytes);
    void number(std::uint64_t value);
    void boolean(bool value);
    void null();

  private:
    void begin_value();
    void next_item();
    void open(char bracket);
    void close(char bracket);
    void quoted(std::string_view text);

    std::string& out_;
    bool pretty_;
    bool after_key_ = false;
    std::vector<std::size_t> open_counts_;  // items written in each open container
};

}  // namespace zemlitra
