// Any bytes given to the library reader: it accepts or refuses without a
// fault, and what it accepts is written and read back to the same library.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "zemlitra/library.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zemlitra;
    const auto library =
        deserialize_library(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!library)
        return 0;
    const Library& written = *library;
    const auto text = serialize_library_pretty(written);
    if (!text)
        std::abort();
    const auto back = deserialize_library(*text);
    if (!back || !(*back == written))
        std::abort();
    for (const Design& design : written.codes) {
        std::string key;
        serialize_design_compact(design, key);
    }
    return 0;
}
