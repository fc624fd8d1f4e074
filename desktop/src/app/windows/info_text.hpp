#pragma once

// How the shortcuts list and the notices text are broken into what the
// information windows show.

#include <string>
#include <string_view>
#include <vector>

namespace zemlitra {

// Lines split at line feeds; a carriage return before a line feed is dropped.
std::vector<std::string_view> split_lines(std::string_view text);

struct ShortcutRow {
    std::string keys;
    std::string description;
    friend bool operator==(const ShortcutRow&, const ShortcutRow&) = default;
};

// Each line split at its first two spaces.
std::vector<ShortcutRow> shortcut_rows(std::string_view list);

enum class NoticeStyle { Code, Table, Heading3, Heading2, Heading1, Gap, Bullet, Plain };

struct NoticeLine {
    NoticeStyle style;
    std::string text;  // empty for a gap
    friend bool operator==(const NoticeLine&, const NoticeLine&) = default;
};

// The lines of the Markdown-like notices text that show something.
std::vector<NoticeLine> parse_notices(std::string_view text);

}  // namespace zemlitra
