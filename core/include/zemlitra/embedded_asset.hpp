#pragma once

// Access to files linked in by zemlitra_embed_asset() in CMake.

#include <cstdint>
#include <span>

#define ZEMLITRA_DECLARE_ASSET(symbol)                               \
    extern "C" const std::uint8_t zemlitra_asset_##symbol##_begin[]; \
    extern "C" const std::uint8_t zemlitra_asset_##symbol##_end[];

#define ZEMLITRA_ASSET(symbol) \
    std::span<const std::uint8_t>(zemlitra_asset_##symbol##_begin, zemlitra_asset_##symbol##_end)
