#pragma once

// ZIP archives of stored (uncompressed) entries, and the entry names of a
// batch run.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "zemlitra/model.hpp"

namespace zemlitra {

struct ZipEntry {
    std::string name;  // UTF-8, used as it is
    Bytes data;
};

// The whole archive: UTF-8 names, date 1980-01-01, no compression, no ZIP64.
Bytes write_zip_stored(std::span<const ZipEntry> entries);
// "003-Cafe-Menu.png" for the third row (index 2) labelled "Cafe Menu".
std::string batch_entry_file_name(std::size_t index, std::string_view label,
                                  std::string_view extension);

}  // namespace zemlitra
