#pragma once

// The embedded fonts in the sizes the interface uses.

#include <imgui.h>

#include <array>

#include "app/shell/glyph_fallback.hpp"

namespace zemlitra {

enum class FontFamily { Body, Bold, Brand, Mono };

class Fonts {
  public:
    // Adds every family and size to the atlas, rasterized at `pixel_scale`
    // device pixels per point; each font (by its place in the atlas) with
    // the glyphs of its `extra` scalars, from the embedded fonts or else from
    // the system's fonts (glyph_fallback.hpp). An embedded font that does not
    // load is a fatal fault.
    static Fonts load(ImFontAtlas& atlas, float pixel_scale, const NotedScalars& extra = {});

    // The font of the family at the nearest loaded size.
    ImFont* get(FontFamily family, float size) const;

  private:
    struct Entry {
        FontFamily family;
        float size;
        ImFont* font;
    };
    static constexpr std::size_t kCount = 15;
    std::array<Entry, kCount> entries_{};
};

// Loads the fonts into the current context's atlas with every glyph noted so
// far (noted_scalars()), makes the body font the default and text sharp at
// `pixel_scale`. The caller uploads the atlas again.
Fonts load_context_fonts(float pixel_scale);

// Text sizes in points.
inline constexpr float kBodySize = 15.0f;
inline constexpr float kSmallSize = 12.5f;
inline constexpr float kHeadingSize = 22.0f;
inline constexpr float kMonoSize = 13.0f;

}  // namespace zemlitra
