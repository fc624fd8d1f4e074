/*
 * Hands out the bytes of two embedded fonts as read-only spans, through the macros that declare
 * and name them.
 */
#include "zemlitra/assets.hpp"

#include "zemlitra/embedded_asset.hpp"

ZEMLITRA_DECLARE_ASSET(fredoka_semibold)
ZEMLITRA_DECLARE_ASSET(fredoka_bold)

namespace zemlitra {

std::span<const std::uint8_t> fredoka_semibold_ttf() {
    return ZEMLITRA_ASSET(fredoka_semibold);
}
std::span<const std::uint8_t> fredoka_bold_ttf() {
    return ZEMLITRA_ASSET(fredoka_bold);
}

}  // namespace zemlitra
