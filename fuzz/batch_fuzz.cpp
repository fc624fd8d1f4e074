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
        const auto* payload = std::get_if<zemlitra::Payload>(&row.result);
        if (payload && !zemlitra::encode_payload(*payload)) {
            std::abort();
        }
    }
    return 0;
}
