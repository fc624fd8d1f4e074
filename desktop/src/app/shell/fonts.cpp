#include "app/shell/fonts.hpp"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "app/shell/glyph_fallback.hpp"
#include "system_fonts.hpp"
#include "zemlitra/assets.hpp"
#include "zemlitra/embedded_asset.hpp"
#include "zemlitra/fatal.hpp"
#include "zemlitra/unicode.hpp"

ZEMLITRA_DECLARE_ASSET(dejavu_sans)
ZEMLITRA_DECLARE_ASSET(dejavu_sans_bold)
ZEMLITRA_DECLARE_ASSET(dejavu_sans_mono)

namespace zemlitra {

namespace {

// Latin, Greek and Cyrillic scripts with the punctuation, currency and
// letter-like signs of the interface texts.
constexpr ImWchar kTextRanges[] = {
    0x0020, 0x024F, 0x0370, 0x03FF, 0x0400, 0x052F, 0x1E00, 0x1EFF, 0x2000, 0x206F,
    0x20A0, 0x20CF, 0x2100, 0x215F, 0x2190, 0x21FF, 0x2713, 0x2717, 0xFFFD, 0xFFFD,
};

using FontBytes = std::span<const std::uint8_t>;

// Ranges as the atlas takes them: pairs of first and last, then a zero.
using Ranges = std::vector<ImWchar>;

// One font the glyphs of some scalars come from, and those scalars.
struct Source {
    FontBytes data;
    int face = 0;
    Ranges ranges;
};

// What one font adds to its embedded fonts' ranges: every scalar noted for
// it, and the system's fonts for those that its embedded font lacks.
struct Plan {
    Ranges embedded;
    std::vector<Source> system;
};

void add_scalar(Ranges& ranges, char32_t scalar) {
    ranges.push_back(static_cast<ImWchar>(scalar));
    ranges.push_back(static_cast<ImWchar>(scalar));
}

// True when the family's embedded font has a glyph for the scalar (the brand
// font takes what it lacks from the body font).
bool embedded_font_has(FontFamily family, char32_t scalar) {
    static const auto faces = [] {
        std::array<stbtt_fontinfo, 3> infos{};
        const FontBytes fonts[] = {ZEMLITRA_ASSET(dejavu_sans), ZEMLITRA_ASSET(dejavu_sans_bold),
                                   ZEMLITRA_ASSET(dejavu_sans_mono)};
        for (std::size_t i = 0; i < infos.size(); ++i) {
            if (stbtt_InitFont(&infos[i], fonts[i].data(), 0) == 0) {
                raise_fatal("bundled font");
            }
        }
        return infos;
    }();
    const std::size_t face = family == FontFamily::Bold ? 1 : family == FontFamily::Mono ? 2 : 0;
    return stbtt_FindGlyphIndex(&faces[face], static_cast<int>(scalar)) != 0;
}

Plan plan_glyphs(FontFamily family, std::span<const char32_t> extra) {
    Plan plan;
    plan.embedded.assign(std::begin(kTextRanges), std::end(kTextRanges));
    for (const char32_t scalar : extra) {
        add_scalar(plan.embedded, scalar);
        if (embedded_font_has(family, scalar)) {
            continue;
        }
        const auto found = system_font_for(scalar);
        if (!found) {
            continue;
        }
        auto source = std::find_if(plan.system.begin(), plan.system.end(), [&](const Source& s) {
            return s.data.data() == found->data.data() && s.face == found->face;
        });
        if (source == plan.system.end()) {
            source = plan.system.insert(plan.system.end(), Source{found->data, found->face, {}});
        }
        add_scalar(source->ranges, scalar);
    }
    plan.embedded.push_back(0);
    for (Source& source : plan.system) {
        source.ranges.push_back(0);
    }
    return plan;
}

// The atlas reads the bytes where they are; release_font_data() takes them
// back before the atlas would free them.
ImFont* add_font(ImFontAtlas& atlas, FontBytes ttf, int face, float pixels, bool merge,
                 const Ranges& ranges) {
    ImFontConfig config;
    config.FontDataOwnedByAtlas = true;
    config.FontNo = face;
    config.MergeMode = merge;
    config.OversampleH = 2;
    config.OversampleV = 1;
    // The atlas only reads the bytes, but its interface takes a mutable pointer.
    void* data = const_cast<std::uint8_t*>(ttf.data());
    return atlas.AddFontFromMemoryTTF(data, static_cast<int>(ttf.size()), pixels, &config,
                                      ranges.data());
}

ImFont* add_family(ImFontAtlas& atlas, FontFamily family, float pixels, const Plan& plan,
                   bool with_system) {
    ImFont* font = nullptr;
    switch (family) {
        case FontFamily::Body:
            font = add_font(atlas, ZEMLITRA_ASSET(dejavu_sans), 0, pixels, false, plan.embedded);
            break;
        case FontFamily::Bold:
            font =
                add_font(atlas, ZEMLITRA_ASSET(dejavu_sans_bold), 0, pixels, false, plan.embedded);
            break;
        case FontFamily::Mono:
            font =
                add_font(atlas, ZEMLITRA_ASSET(dejavu_sans_mono), 0, pixels, false, plan.embedded);
            break;
        case FontFamily::Brand:
            // Fredoka first; the body font fills in what it lacks.
            font = add_font(atlas, fredoka_semibold_ttf(), 0, pixels, false, plan.embedded);
            add_font(atlas, ZEMLITRA_ASSET(dejavu_sans), 0, pixels, true, plan.embedded);
            break;
    }
    if (with_system) {
        for (const Source& source : plan.system) {
            add_font(atlas, source.data, source.face, pixels, true, source.ranges);
        }
    }
    if (font == nullptr) {
        raise_fatal("bundled font");
    }
    return font;
}

// The fonts' bytes stay where they are; what the atlas built them from goes.
void release_font_data(ImFontAtlas& atlas) {
    for (ImFontConfig& config : atlas.ConfigData) {
        config.FontDataOwnedByAtlas = false;
    }
    atlas.ClearInputData();
}

// Joiners, variation selectors and the like take no room and show nothing.
void add_invisible_glyphs(ImFont& font, std::span<const char32_t> extra) {
    bool added = false;
    for (const char32_t scalar : extra) {
        const auto glyph = static_cast<ImWchar>(scalar);
        if (is_default_ignorable(scalar) && font.FindGlyphNoFallback(glyph) == nullptr) {
            font.AddGlyph(nullptr, glyph, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
            added = true;
        }
    }
    if (added) {
        font.BuildLookupTable();
    }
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

Fonts Fonts::load(ImFontAtlas& atlas, float pixel_scale, const NotedScalars& extra) {
    static_assert(std::size(kWanted) == kCount);
    const auto extra_for = [&](std::size_t i) {
        return i < extra.size() ? std::span<const char32_t>(extra[i]) : std::span<const char32_t>();
    };
    std::array<Plan, kCount> plans;
    for (std::size_t i = 0; i < kCount; ++i) {
        plans[i] = plan_glyphs(kWanted[i].family, extra_for(i));
    }
    Fonts fonts;
    // A system font the atlas cannot build from is left out.
    for (const bool with_system : {true, false}) {
        atlas.Clear();
        for (std::size_t i = 0; i < kCount; ++i) {
            const auto [family, size] = kWanted[i];
            fonts.entries_[i] = {
                family, size, add_family(atlas, family, size * pixel_scale, plans[i], with_system)};
        }
        const bool built = atlas.Build();
        release_font_data(atlas);
        if (built) {
            break;
        }
        if (!with_system) {
            raise_fatal("bundled font");
        }
    }
    for (std::size_t i = 0; i < kCount; ++i) {
        add_invisible_glyphs(*fonts.entries_[i].font, extra_for(i));
    }
    return fonts;
}

Fonts load_context_fonts(float pixel_scale) {
    ImGuiIO& io = ImGui::GetIO();
    Fonts fonts = Fonts::load(*io.Fonts, pixel_scale, noted_scalars());
    io.FontDefault = fonts.get(FontFamily::Body, kBodySize);
    io.FontGlobalScale = 1.0f / pixel_scale;
    return fonts;
}

ImFont* Fonts::get(FontFamily family, float size) const {
    ImFont* best = nullptr;
    float best_distance = 0.0f;
    for (const auto& entry : entries_) {
        const float distance = std::fabs(entry.size - size);
        if (entry.family == family && (best == nullptr || distance < best_distance)) {
            best = entry.font;
            best_distance = distance;
        }
    }
    return best != nullptr ? best : entries_[0].font;
}

}  // namespace zemlitra
