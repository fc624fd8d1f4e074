// Library files: whatever reads must write back and read again the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "zemlitra/library.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto library = zemlitra::deserialize_library(bytes);
    if (!library) {
        return 0;
    }
    library->schema = 1;  // as every save writes it
    const auto written = zemlitra::serialize_library_pretty(*library);
    if (!written) {
        return 0;  // a last_dir that is not valid UTF-8
    }
    const auto again = zemlitra::deserialize_library(*written);
    if (!again || *again != *library) {
        std::abort();
    }
    return 0;
}
