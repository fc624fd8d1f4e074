#pragma once

// Glyphs loaded as texts need them. The toolkit's text drawing is wrapped at
// link time, as its hover test is (hover_outline.cpp): every scalar drawn
// with a font that lacks its glyph is noted for that font, and the next load
// of the fonts (Fonts::load) takes the glyph from an embedded font or a font
// of the system.

#include <cstddef>
#include <vector>

namespace zemlitra {

// At most this many scalars are noted for one font: an atlas of some
// thousand more glyphs still fits a texture.
inline constexpr std::size_t kMaxNotedPerFont = 4096;

// For each font of the current context's atlas, by its place there (the
// order in which Fonts::load adds them), the scalars noted for it, first
// noted first; a context's notes go when it is destroyed.
using NotedScalars = std::vector<std::vector<char32_t>>;
const NotedScalars& noted_scalars();

// How many scalars were noted in all: the fonts load again when it grows.
std::size_t noted_count();

}  // namespace zemlitra
