/*
 * Breaks two plain texts into the pieces that the information windows draw. Both parsers start
 * from split_lines: shortcut_rows cuts each line into keys and description, while parse_notices
 * tracks code fences and passes the lines outside them to prose_line. The results own their
 * strings, so they outlive the text they came from.
 */
#include "app/windows/info_text.hpp"

#include <optional>

#include "zemlitra/text_pieces.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace {

// Trims the end but keeps the indent, by measuring where trim's view stops within text: "  ab " is
// cut to 4 characters. The empty case returns first, as an empty view need not point into text.
std::string_view trim_end(std::string_view text) {
    const std::string_view trimmed = trim(text);
    if (trimmed.empty()) {
        return {};
    }
    return text.substr(0, static_cast<std::size_t>(trimmed.data() + trimmed.size() - text.data()));
}

// "| a | b |" loses its outer bars and gives "a" and "b". The cells are views into the row, which
// must outlive them.
std::vector<std::string_view> split_cells(std::string_view row) {
    const std::size_t first = row.find_first_not_of('|');
    if (first == std::string_view::npos) {
        return {};
    }
    row = row.substr(first, row.find_last_not_of('|') - first + 1);
    std::vector<std::string_view> cells = split_pieces(row, "|");
    for (auto& cell : cells) {
        cell = trim(cell);
    }
    return cells;
}

bool is_separator_cell(std::string_view cell) {
    return cell.find_first_not_of("-:") == std::string_view::npos;
}

std::optional<NoticeLine> table_line(std::string_view row) {
    const auto cells = split_cells(row);
    // Starts true, so a row of bars alone, which has no cells, is dropped like a separator.
    bool separator = true;
    for (auto cell : cells) {
        separator = separator && is_separator_cell(cell);
    }
    if (separator) {
        return std::nullopt;  // also a row of empty cells
    }
    std::string joined;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        joined += i == 0 ? "" : "  \xC2\xB7  ";
        joined += cells[i];
    }
    return NoticeLine{NoticeStyle::Table, std::move(joined)};
}

std::optional<NoticeLine> prose_line(std::string_view raw) {
    // Emphasis marks go first, so that they can't hide a heading or bullet mark. The views point
    // into this local copy, hence the new strings in the results.
    const std::string line = replace_all(replace_all(raw, "**", ""), "`", "");
    const std::string_view view = line;
    if (view.starts_with("|")) {
        return table_line(view);
    }
    if (view.starts_with("### ")) {
        return NoticeLine{NoticeStyle::Heading3, std::string(view.substr(4))};
    }
    if (view.starts_with("## ")) {
        return NoticeLine{NoticeStyle::Heading2, std::string(view.substr(3))};
    }
    if (view.starts_with("# ")) {
        return NoticeLine{NoticeStyle::Heading1, std::string(view.substr(2))};
    }
    if (is_blank(view)) {
        return NoticeLine{NoticeStyle::Gap, {}};
    }
    if (view.starts_with("- ")) {
        return NoticeLine{NoticeStyle::Bullet, "\xE2\x80\xA2  " + std::string(view.substr(2))};
    }
    return NoticeLine{NoticeStyle::Plain, line};
}

}  // namespace

std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    // The "<=" allows a last pass at the end of the text, where an empty remainder is dropped:
    // "a\nb\n" gives two lines. An empty text still gives one empty line.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        const bool last = end == std::string_view::npos;
        end = last ? text.size() : end;
        std::string_view line = text.substr(start, end - start);
        if (!last && line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (!(last && line.empty() && !lines.empty())) {
            lines.push_back(line);
        }
        if (last) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

std::vector<ShortcutRow> shortcut_rows(std::string_view list) {
    std::vector<ShortcutRow> rows;
    for (const auto line : split_lines(list)) {
        // "Ctrl+S  Save" gives "Ctrl+S" and "Save", and further padding is trimmed. A line without
        // a gap becomes keys with no description.
        const std::size_t gap = line.find("  ");
        if (gap == std::string_view::npos) {
            rows.push_back({std::string(trim(line)), {}});
        } else {
            rows.push_back(
                {std::string(trim(line.substr(0, gap))), std::string(trim(line.substr(gap + 2)))});
        }
    }
    return rows;
}

std::vector<NoticeLine> parse_notices(std::string_view text) {
    std::vector<NoticeLine> shown;
    bool code = false;
    for (const auto raw : split_lines(text)) {
        const std::string_view line = trim_end(raw);
        // A fence line is not shown itself and may carry more text after its marks. If a fence is
        // never closed, the rest of the text counts as code.
        if (line.starts_with("```")) {
            code = !code;
        } else if (code) {
            shown.push_back({NoticeStyle::Code, std::string(line)});
        } else if (auto prose = prose_line(line)) {
            shown.push_back(std::move(*prose));
        }
    }
    return shown;
}

}  // namespace zemlitra
