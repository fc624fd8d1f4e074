#pragma once

// The embedded fonts in the sizes the interface uses.

#include <imgui.h>

#include <array>

namespace zemlitra {

enum class FontFamily { Body, Bold, Brand, Mono };

class Fonts {
  public:
    // Adds every family and size to the atlas, rasterized at `pixel_scale`
    // device pixels per point. A font that does not load is a fatal fault.
    static Fonts load(ImFontAtlas& atlas, float pixel_scale);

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

// Text sizes in points.
inline constexpr float kBodySize = 15.0f;
inline constexpr float kSmallSize = 12.5f;
inline constexpr float kHeadingSize = 22.0f;
inline constexpr float kMonoSize = 13.0f;

}  // namespace zemlitra
