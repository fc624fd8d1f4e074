// Library files: whatever reads must write back and read again the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "zemlitra/library.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zemlitra;
    const auto library =
        deserialize_library(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!library) {
        return 0;
    }
    const auto text = serialize_library_pretty(*library);
    if (!text) {
        std::abort();  // whatever reads is valid UTF-8, so it writes
    }
    const auto back = deserialize_library(*text);
    if (!back || *back != *library) {
        std::abort();
    }
    for (const Design& design : library->codes) {
        std::string key;
        serialize_design_compact(design, key);
    }
    return 0;
}
