#pragma once

// The optional header row of batch input: column roles from their names in
// English, Spanish, French and Portuguese, and the words of a type column.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zemlitra/model.hpp"

namespace zemlitra {

enum class BatchColumn : std::uint8_t {
    Label = 0,
    Type = 1,
    Link = 2,
    Text = 3,
    Phone = 4,
    Email = 5,
    WifiName = 6,
    Password = 7,
    Security = 8,
    Message = 9,
    Subject = 10,
    Unknown = 255
};

// Trimmed, Unicode lower-cased and stripped of everything that is neither
// alphabetic nor numeric at both ends.
std::string header_key(std::string_view cell);
BatchColumn column_role(std::string_view key);
// The roles of the cells when the record is a header row.
std::optional<std::vector<BatchColumn>> header_roles(const std::vector<std::string>& cells);
// The kind a type cell forces; none for an empty or unknown word.
std::optional<PayloadKind> type_word_kind(std::string_view cell);

}  // namespace zemlitra
