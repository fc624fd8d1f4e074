// Picture bytes through decoding, logo preparation and, for small pictures,
// the QR readers.
#include <cstddef>
#include <cstdint>
#include <span>

#include "zemlitra/picture.hpp"
#include "zemlitra/resample.hpp"
#include "zemlitra/verify.hpp"

namespace {

constexpr std::uint32_t kMaxReadSide = 1000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const auto picture = zemlitra::decode_image_bytes(bytes);
    (void)zemlitra::prepare_logo_png(bytes);
    if (picture && picture->width <= kMaxReadSide && picture->height <= kMaxReadSide) {
        (void)zemlitra::decode_all(zemlitra::to_rgba8(*picture));
    }
    return 0;
}
