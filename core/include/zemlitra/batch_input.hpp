#pragma once

// Turning a pasted list or a CSV, TSV or text file into batch rows.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zemlitra/expected.hpp"
#include "zemlitra/model.hpp"

namespace zemlitra {

inline constexpr std::size_t MAX_BATCH_ROWS = 500;

struct BatchRow {
    std::string label;
    // The payload as built when it encodes, else the reason it does not.
    Expected<Payload, PayloadError> result;
    std::size_t line;  // 1-based number of the record's first line
};

// The text after the byte-order marks at its start, which belong to the file
// it came from.
std::string_view without_byte_order_marks(std::string_view text);
// At most MAX_BATCH_ROWS rows, in input order.
std::vector<BatchRow> parse_batch(std::string_view text);
// The kind and content of one value; plain text when nothing else fits.
Payload guess_row_payload(std::string_view text);
// Where the first "WIFI:" or "BEGIN:" starts, in any ASCII case.
std::optional<std::size_t> find_raw_payload_start(std::string_view text);
// At least two characters, all ASCII letters.
bool is_tld_label(std::string_view text);

}  // namespace zemlitra
