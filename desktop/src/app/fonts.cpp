/*
 * Loads the embedded fonts into the atlas and finds them again by family and size. `Fonts::load`
 * walks the table of wanted sizes, adds one font for each entry, merging a second one into the
 * brand family, and builds the atlas at the end. `Fonts::get` then picks the nearest size from the
 * stored entries. Sizes are kept in points, and only the rasterizing uses device pixels.
 */
#include "app/fonts.hpp"

#include <cmath>
#include <span>

#include "zemlitra/assets.hpp"
#include "zemlitra/embedded_asset.hpp"
#include "zemlitra/fatal.hpp"

ZEMLITRA_DECLARE_ASSET(dejavu_sans)
ZEMLITRA_DECLARE_ASSET(dejavu_sans_bold)
ZEMLITRA_DECLARE_ASSET(dejavu_sans_mono)

namespace zemlitra {

namespace {

// Latin, Greek and Cyrillic scripts with the punctuation, currency and
// letter-like signs of the interface texts.
constexpr ImWchar kTextRanges[] = {
    0x0020, 0x024F, 0x0370, 0x03FF, 0x0400, 0x052F, 0x1E00, 0x1EFF, 0x2000, 0x206F, 0x20A0,
    0x20CF, 0x2100, 0x215F, 0x2190, 0x21FF, 0x2713, 0x2717, 0xFFFD, 0xFFFD, 0,
};

ImFont* add_font(ImFontAtlas& atlas, std::span<const std::uint8_t> ttf, float pixels, bool merge) {
    ImFontConfig config;
    // The bytes are part of the program, so the atlas must not free them.
    config.FontDataOwnedByAtlas = false;
    // A merged font adds its glyphs to the font added just before it, so the order of calls
    // decides where they go.
    config.MergeMode = merge;
    config.OversampleH = 2;
    config.OversampleV = 1;
    // The atlas only reads the bytes, but its interface takes a mutable pointer.
    void* data = const_cast<std::uint8_t*>(ttf.data());
    ImFont* font = atlas.AddFontFromMemoryTTF(data, static_cast<int>(ttf.size()), pixels, &config,
                                              kTextRanges);
    if (font == nullptr) {
        raise_fatal("bundled font");
    }
    return font;
}

ImFont* add_family(ImFontAtlas& atlas, FontFamily family, float pixels) {
    switch (family) {
        case FontFamily::Body:
            return add_font(atlas, ZEMLITRA_ASSET(dejavu_sans), pixels, false);
        case FontFamily::Bold:
            return add_font(atlas, ZEMLITRA_ASSET(dejavu_sans_bold), pixels, false);
        case FontFamily::Mono:
            return add_font(atlas, ZEMLITRA_ASSET(dejavu_sans_mono), pixels, false);
        case FontFamily::Brand: {
            // Fredoka first; the body font fills in what it lacks.
            ImFont* font = add_font(atlas, fredoka_semibold_ttf(), pixels, false);
            // Must follow the brand font directly. The first pointer is the one returned, as it
            // stands for both.
            add_font(atlas, ZEMLITRA_ASSET(dejavu_sans), pixels, true);
            return font;
        }
    }
    return nullptr;
}

struct Wanted {
    FontFamily family;
    float size;
};

// The body font at its own size comes first: it is the atlas default.
constexpr Wanted kWanted[] = {
    {FontFamily::Body, kBodySize},    {FontFamily::Body, kSmallSize}, {FontFamily::Body, 16.0f},
    {FontFamily::Body, kHeadingSize}, {FontFamily::Bold, 14.0f},      {FontFamily::Bold, 16.0f},
    {FontFamily::Bold, 19.0f},        {FontFamily::Brand, 17.0f},     {FontFamily::Brand, 18.0f},
    {FontFamily::Brand, 19.0f},       {FontFamily::Brand, 22.0f},     {FontFamily::Brand, 26.0f},
    {FontFamily::Brand, 40.0f},       {FontFamily::Mono, 11.0f},      {FontFamily::Mono, kMonoSize},
};

}  // namespace

Fonts Fonts::load(ImFontAtlas& atlas, float pixel_scale) {
    // A row added to the table needs the same change of `kCount` in the header.
    static_assert(std::size(kWanted) == kCount);
    // Frees the fonts of an earlier load, so ImFont pointers taken from it must not be used any
    // more.
    atlas.Clear();
    Fonts fonts;
    for (std::size_t i = 0; i < kCount; ++i) {
        const auto [family, size] = kWanted[i];
        // The entry keeps the size in points for `get`, while the glyphs are made in pixels: 15
        // points at a scale of 1.5 are rasterized at 22.5.
        fonts.entries_[i] = {family, size, add_family(atlas, family, size * pixel_scale)};
    }
    if (!atlas.Build()) {
        raise_fatal("bundled font");
    }
    return fonts;
}

ImFont* Fonts::get(FontFamily family, float size) const {
    ImFont* best = nullptr;
    float best_distance = 0.0f;
    for (const auto& entry : entries_) {
        const float distance = std::fabs(entry.size - size);
        // On a tie the earlier entry wins: bold at 15 is as far from 14 as from 16 and gives 14.
        if (entry.family == family && (best == nullptr || distance < best_distance)) {
            best = entry.font;
            best_distance = distance;
        }
    }
    // A family without any entry falls back to the first one, the body font at 15.
    return best != nullptr ? best : entries_[0].font;
}

}  // namespace zemlitra
