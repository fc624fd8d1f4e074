#pragma once

// Glyphs loaded as texts need them. The toolkit's text drawing is wrapped at
// link time, as its hover test is (hover_outline.cpp): every scalar drawn
// that its font lacks is noted once, and the next load of the fonts takes
// its glyph from an embedded font or a font of the system (Fonts::load).

#include <vector>

namespace zemlitra {

// Every scalar noted so far, first noted first.
const std::vector<char32_t>& noted_scalars();

// True once after a frame that noted a new scalar: the fonts are then
// loaded again, and the next frame shows its glyph.
bool take_new_scalars();

}  // namespace zemlitra
