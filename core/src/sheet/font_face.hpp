#pragma once

// The few FreeType operations the sheet text needs: metrics and advances in
// font units, and the coverage of one glyph at a fractional position.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace zemlitra {

// Coverage (0 to 255) of the pixel box a glyph touches, row by row.
struct GlyphCoverage {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> values;
};

class FontFace {
  public:
    // None when the bytes are not a readable TrueType font.
    static std::optional<FontFace> open(std::span<const std::uint8_t> bytes);

    // Vertical metrics of the hhea table, in font units.
    std::int32_t ascender() const { return ascender_; }
    std::int32_t descender() const { return descender_; }
    std::int32_t line_gap() const { return line_gap_; }

    // Glyph 0 for a character the font does not map.
    std::uint32_t glyph_for(char32_t character) const;
    std::int32_t advance(std::uint32_t glyph) const;
    // From the kern table; 0 without one.
    std::int32_t kerning(std::uint32_t left, std::uint32_t right) const;
    // The glyph scaled by `scale` pixels per font unit with its origin at
    // (pen_x, baseline) in raster coordinates (y grows downward). Empty for
    // a glyph without an outline.
    GlyphCoverage rasterize(std::uint32_t glyph, float pen_x, float baseline, float scale) const;

  private:
    struct LibraryCloser {
        void operator()(FT_LibraryRec_* library) const;
    };
    struct FaceCloser {
        void operator()(FT_FaceRec_* face) const;
    };

    FontFace() = default;

    // The face is declared after the library so that it is closed first.
    std::unique_ptr<FT_LibraryRec_, LibraryCloser> library_;
    std::unique_ptr<FT_FaceRec_, FaceCloser> face_;
    std::int32_t ascender_ = 0;
    std::int32_t descender_ = 0;
    std::int32_t line_gap_ = 0;
};

}  // namespace zemlitra
