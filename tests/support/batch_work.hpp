#pragma once

// Batch rows of table links for the tests of every suite.

#include <string>

#include "zemlitra/batch_run.hpp"

namespace zemlitra::testing {

// The page of table `number` of a cafe.
inline std::string table_url(std::size_t number) {
    return "https://corner-cafe.example/t/" + std::to_string(number);
}

// Rows "Table 1", "Table 2", ... linking to their own page of the cafe.
inline BatchWork table_links(std::size_t count, BatchOutput output = BatchOutput::Zip) {
    BatchWork work;
    for (std::size_t i = 1; i <= count; ++i)
        work.rows.push_back({"Table " + std::to_string(i), Link{table_url(i)}});
    work.output = output;
    return work;
}

// The same rows as batch input, one a line.
inline std::string table_rows(std::size_t count) {
    std::string text;
    for (std::size_t i = 1; i <= count; ++i)
        text += "Table " + std::to_string(i) + "," + table_url(i) + "\n";
    return text;
}

}  // namespace zemlitra::testing
