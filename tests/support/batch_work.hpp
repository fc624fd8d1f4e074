#pragma once

// Batch runs of table links for the tests of every suite.

#include <string>

#include "zemlitra/batch_run.hpp"

namespace zemlitra::testing {

// Rows "Table 1", "Table 2", ... linking to their own page of a cafe.
inline BatchWork table_links(std::size_t count, BatchOutput output = BatchOutput::Zip) {
    BatchWork work;
    for (std::size_t i = 1; i <= count; ++i)
        work.rows.push_back({"Table " + std::to_string(i),
                             Link{"https://corner-cafe.example/t/" + std::to_string(i)}});
    work.output = output;
    return work;
}

}  // namespace zemlitra::testing
