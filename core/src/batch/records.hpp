#pragma once

// Records and cells of batch input: lines joined while a quoted cell is
// open, and cells cut at the delimiter outside quotes.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zemlitra {

struct BatchRecord {
    std::string text;  // its lines joined with LF
    std::size_t line;  // 1-based number of its first line
};

class BatchRecordReader {
  public:
    explicit BatchRecordReader(std::string_view text) : rest_(text) {}
    std::optional<BatchRecord> next();

  private:
    std::optional<std::string_view> next_line();

    std::string_view rest_;
    std::size_t line_number_ = 0;
};

// TAB, ',' or ';', from the first five records of the text.
char choose_delimiter(std::string_view text);
// The trimmed cells of a record.
std::vector<std::string> split_cells(std::string_view record, char delimiter);
// Joins the cell that begins a raw Wi-Fi or contact text and every cell
// after it again with ";".
void join_raw_tail(std::vector<std::string>& cells);
bool starts_raw_payload(std::string_view cell);

}  // namespace zemlitra
