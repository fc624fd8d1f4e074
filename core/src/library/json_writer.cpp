/*
 * Appends JSON text to a string owned by the caller, placing commas, line breaks and indents
 * itself. Each value passes through begin_value(), which either completes a pending key or starts
 * a new item in the innermost container. A stack of item counts, one per open container, drives
 * the separators, so opening and closing calls must pair up.
 */
#include "library/json_writer.hpp"

#include <fmt/format.h>

#include "zemlitra/base64.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

void JsonWriter::key(std::string_view name) {
    next_item();
    quoted(name);
    out_ += pretty_ ? ": " : ":";
    // Makes the next value follow the colon directly, without a comma or a new line.
    after_key_ = true;
}

void JsonWriter::string(std::string_view text) {
    begin_value();
    if (is_valid_utf8(text))
        quoted(text);
    else
        quoted(to_valid_utf8(text));
}

void JsonWriter::base64(std::span<const std::uint8_t> bytes) {
    begin_value();
    out_ += '"';
    append_base64(out_, bytes);
    out_ += '"';
}

void JsonWriter::number(std::uint64_t value) {
    begin_value();
    fmt::format_to(std::back_inserter(out_), "{}", value);
}

void JsonWriter::boolean(bool value) {
    begin_value();
    out_ += value ? "true" : "false";
}

void JsonWriter::null() {
    begin_value();
    out_ += "null";
}

// A member's value follows its key; any other value starts a new item.
void JsonWriter::begin_value() {
    if (after_key_)
        after_key_ = false;
    else
        next_item();
}

void JsonWriter::next_item() {
    if (open_counts_.empty())
        return;
    // The count is tested before it grows, so the first item gets no comma. With two containers
    // open, a pretty item is indented by four spaces.
    if (open_counts_.back()++ > 0)
        out_ += ',';
    if (pretty_) {
        out_ += '\n';
        out_.append(2 * open_counts_.size(), ' ');
    }
}

void JsonWriter::open(char bracket) {
    begin_value();
    out_ += bracket;
    open_counts_.push_back(0);
}

void JsonWriter::close(char bracket) {
    // Needs an open container. Its count is popped before indenting, so the bracket lines up with
    // the line that opened it; an empty container stays on one line, as {} or [].
    const std::size_t items = open_counts_.back();
    open_counts_.pop_back();
    if (pretty_ && items > 0) {
        out_ += '\n';
        out_.append(2 * open_counts_.size(), ' ');
    }
    out_ += bracket;
}

void JsonWriter::quoted(std::string_view text) {
    out_ += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\b':
                out_ += "\\b";
                break;
            case '\t':
                out_ += "\\t";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\f':
                out_ += "\\f";
                break;
            case '\r':
                out_ += "\\r";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20)
                    fmt::format_to(std::back_inserter(out_), "\\u{:04x}", static_cast<int>(c));
                else
                    out_ += c;
        }
    }
    out_ += '"';
}

}  // namespace zemlitra
