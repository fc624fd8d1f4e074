// Batch lists: every row parse_batch accepts must encode.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "zemlitra/batch_input.hpp"
#include "zemlitra/content_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& row : zemlitra::parse_batch(text)) {
        // A row holding an error passes, and a payload counts as accepted. An accepted payload
        // that encode_payload refuses ends the run.
        if (row.result && !zemlitra::encode_payload(*row.result)) {
            std::abort();
        }
    }
    return 0;
}
