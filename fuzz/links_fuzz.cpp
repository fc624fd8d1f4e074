// Recognition and link warnings on any text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "zemlitra/content_text.hpp"
#include "zemlitra/inspect.hpp"
#include "zemlitra/link_warnings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto inspection = zemlitra::inspect(text);
    // The text must come back byte for byte, even when it is not valid UTF-8. The encoding and
    // url_warnings results are dropped, so those calls only have to finish without a fault.
    if (inspection.text != text) {
        std::abort();
    }
    if (inspection.payload) {
        (void)zemlitra::encode_payload(*inspection.payload);
    }
    (void)zemlitra::url_warnings(text);
    return 0;
}
