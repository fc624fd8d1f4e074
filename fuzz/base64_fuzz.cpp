// The lenient base64 decoder on any text, and the codec's round trip.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "zemlitra/base64.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)zemlitra::base64_decode(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::span<const std::uint8_t> bytes(data, size);
    const auto back = zemlitra::base64_decode(zemlitra::base64_encode(bytes));
    if (!back || !std::equal(back->begin(), back->end(), bytes.begin(), bytes.end())) {
        std::abort();
    }
    return 0;
}
