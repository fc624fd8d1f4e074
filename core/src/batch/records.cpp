/*
 * Cuts batch text into records and records into cells. BatchRecordReader works line by line and
 * looks only at whether the number of quotes so far is even; split_cells then walks the finished
 * record and gives quotes and delimiters their meaning. choose_delimiter samples the text with a
 * reader of its own, so the caller's position does not move, and join_raw_tail mends a raw text
 * that was cut at its own semicolons.
 */
#include "batch/records.hpp"

#include <algorithm>

#include "zemlitra/batch_input.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace {

// A doubled quote inside a quoted cell adds two and so leaves the parity unchanged.
std::size_t count_quotes(std::string_view line) {
    return static_cast<std::size_t>(std::count(line.begin(), line.end(), '"'));
}

// The position of the next quote or delimiter, or the end.
std::size_t next_special(std::string_view record, std::size_t pos, char delimiter) {
    while (pos < record.size() && record[pos] != '"' && record[pos] != delimiter)
        ++pos;
    return pos;
}

}  // namespace

std::optional<std::string_view> BatchRecordReader::next_line() {
    if (rest_.empty())
        return std::nullopt;
    ++line_number_;
    const std::size_t feed = rest_.find('\n');
    std::string_view line = rest_.substr(0, feed);
    if (feed == std::string_view::npos) {
        rest_ = {};
        return line;
    }
    rest_.remove_prefix(feed + 1);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

std::optional<BatchRecord> BatchRecordReader::next() {
    const std::optional<std::string_view> first = next_line();
    if (!first)
        return std::nullopt;
    // The line number is stored before the loop below reads on and advances it.
    BatchRecord record{std::string(*first), line_number_};
    std::size_t quotes = count_quotes(*first);
    // The line a,"b has one quote, so the next line c" is joined to it and makes two. A quote that
    // is never closed takes in the rest of the text.
    while (quotes % 2 != 0) {
        const std::optional<std::string_view> line = next_line();
        if (!line)
            break;
        record.text += '\n';
        record.text.append(*line);
        quotes += count_quotes(*line);
    }
    return record;
}

char choose_delimiter(std::string_view text) {
    BatchRecordReader reader(text);
    bool comma = false;
    bool semicolon = false;
    // Blank records use up the sample too. A TAB decides at once, even after earlier commas;
    // otherwise a single comma outweighs any number of semicolons.
    for (int i = 0; i < 5; ++i) {
        const std::optional<BatchRecord> record = reader.next();
        if (!record)
            break;
        const std::string_view sample =
            std::string_view(record->text)
                .substr(0, find_raw_payload_start(record->text).value_or(std::string_view::npos));
        if (sample.find('\t') != std::string_view::npos)
            return '\t';
        comma = comma || sample.find(',') != std::string_view::npos;
        semicolon = semicolon || sample.find(';') != std::string_view::npos;
    }
    return !comma && semicolon ? ';' : ',';
}

std::vector<std::string> split_cells(std::string_view record, char delimiter) {
    // Starting with one cell means that even an empty record yields a cell, so callers may read
    // the first one.
    std::vector<std::string> cells(1);
    bool quoted = false;
    bool cell_has_text = false;  // known to hold non-blank text
    for (std::size_t i = 0; i < record.size(); ++i) {
        // Ordinary characters are copied in runs up to the next special one.
        const std::size_t special = next_special(record, i, quoted ? '"' : delimiter);
        cells.back().append(record.substr(i, special - i));
        if (special == record.size())
            break;
        i = special;
        if (quoted) {
            // Two quotes inside a quoted cell stand for one: "say ""hi""" becomes say "hi".
            if (i + 1 < record.size() && record[i + 1] == '"') {
                cells.back() += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (record[i] == delimiter) {
            cells.emplace_back();
            cell_has_text = false;
        } else if (!cell_has_text && is_blank(cells.back())) {
            cells.back().clear();
            quoted = true;
        } else {
            // A quote after other text is literal, as in 5" pipe. The flag spares a new blank test
            // at later quotes in the same cell.
            cell_has_text = true;
            cells.back() += '"';
        }
    }
    for (std::string& cell : cells)
        cell = std::string(trim(cell));
    return cells;
}

bool starts_raw_payload(std::string_view cell) {
    return starts_with_ascii_ci(cell, "WIFI:") || starts_with_ascii_ci(cell, "BEGIN:");
}

// The cells Guest, WIFI:S:x, P:y and two empty ones become Guest and WIFI:S:x;P:y;; so columns
// after a raw text are absorbed into it.
void join_raw_tail(std::vector<std::string>& cells) {
    const auto raw = std::find_if(cells.begin(), cells.end(),
                                  [](const std::string& cell) { return starts_raw_payload(cell); });
    if (raw == cells.end())
        return;
    for (auto cell = raw + 1; cell != cells.end(); ++cell) {
        *raw += ';';
        *raw += *cell;
    }
    cells.erase(raw + 1, cells.end());
}

}  // namespace zemlitra
