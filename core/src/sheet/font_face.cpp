/*
 * Opens a font held in memory with FreeType, reads its metrics and draws single glyphs as 8-bit
 * coverage. Advances and kerning stay in font units; rasterize applies the caller's scale and pen
 * position. FreeType reads the font bytes in place, so they must outlive the FontFace.
 */
#include "sheet/font_face.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>

namespace zemlitra {

namespace {

// 26.6 fixed point, as FreeType's outlines hold positions.
FT_Pos to_26_6(float pixels) {
    return static_cast<FT_Pos>(std::lround(pixels * 64.0f));
}

FT_Pos floor_pixel(FT_Pos value) {
    // The shift rounds down for negative positions too: -1 gives pixel -1, where dividing by 64
    // would give 0.
    return value >> 6;
}
FT_Pos ceil_pixel(FT_Pos value) {
    return (value + 63) >> 6;
}

}  // namespace

// This must run after the face is closed, because FT_Done_FreeType also discards the faces the
// library still holds.
void FontFace::LibraryCloser::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

void FontFace::FaceCloser::operator()(FT_FaceRec_* face) const {
    FT_Done_Face(face);
}

std::optional<FontFace> FontFace::open(std::span<const std::uint8_t> bytes) {
    FontFace font;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return std::nullopt;
    // Owned from here on, so the early returns below release it.
    font.library_.reset(library);
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face) !=
        0)
        return std::nullopt;
    font.face_.reset(face);
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    if (hhea == nullptr || hhea->Ascender == hhea->Descender)
        return std::nullopt;
    font.ascender_ = hhea->Ascender;
    font.descender_ = hhea->Descender;
    font.line_gap_ = hhea->Line_Gap;
    return font;
}

std::uint32_t FontFace::glyph_for(char32_t character) const {
    // A character the font lacks gives 0, the missing-glyph index.
    return FT_Get_Char_Index(face_.get(), character);
}

std::int32_t FontFace::advance(std::uint32_t glyph) const {
    FT_Fixed advance = 0;
    if (FT_Get_Advance(face_.get(), glyph, FT_LOAD_NO_SCALE, &advance) != 0)
        return 0;
    return static_cast<std::int32_t>(advance);
}

std::int32_t FontFace::kerning(std::uint32_t left, std::uint32_t right) const {
    if (!FT_HAS_KERNING(face_.get()))
        return 0;
    FT_Vector kern{};
    // Unscaled, so the result is in the same font units as advance.
    if (FT_Get_Kerning(face_.get(), left, right, FT_KERNING_UNSCALED, &kern) != 0)
        return 0;
    return static_cast<std::int32_t>(kern.x);
}

GlyphCoverage FontFace::rasterize(std::uint32_t glyph, float pen_x, float baseline,
                                  float scale) const {
    GlyphCoverage coverage;
    FT_Face face = face_.get();
    // The outline lives in the face's glyph slot and is changed in place below, so calls on one
    // face must not overlap although the method is const. Each call loads the glyph afresh. A
    // glyph without points, such as a space, gives empty coverage.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || face->glyph->outline.n_points == 0)
        return coverage;

    // Font units to pixels; FreeType's y grows upward, so raster y is -y.
    FT_Outline& outline = face->glyph->outline;
    for (short i = 0; i < outline.n_points; ++i) {
        FT_Vector& point = outline.points[i];
        const float x = pen_x + static_cast<float>(point.x) * scale;
        // With the baseline at 20, a point 15 pixels above it gets y = -5, which is raster row 5.
        const float y = static_cast<float>(point.y) * scale - baseline;
        point.x = to_26_6(x);
        point.y = to_26_6(y);
    }

    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    const FT_Pos left = floor_pixel(box.xMin);
    const FT_Pos bottom = floor_pixel(box.yMin);
    const FT_Pos right = ceil_pixel(box.xMax);
    const FT_Pos top = ceil_pixel(box.yMax);
    if (right <= left || top <= bottom)
        return coverage;
    // FreeType draws from the bitmap's own origin, so the box's corner moves to 0, 0. Moving by
    // whole pixels keeps the fraction of the pen position and so the edge smoothing.
    FT_Outline_Translate(&outline, -left * 64, -bottom * 64);

    coverage.left = static_cast<std::int32_t>(left);
    coverage.top = static_cast<std::int32_t>(-top);
    coverage.width = static_cast<std::int32_t>(right - left);
    coverage.height = static_cast<std::int32_t>(top - bottom);
    coverage.values.assign(static_cast<std::size_t>(coverage.width) * coverage.height, 0);

    FT_Bitmap bitmap{};
    bitmap.rows = static_cast<unsigned>(coverage.height);
    bitmap.width = static_cast<unsigned>(coverage.width);
    // A positive pitch puts the top row first in the buffer.
    bitmap.pitch = coverage.width;
    bitmap.buffer = coverage.values.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    // Draws straight into coverage.values, which was zeroed above. A failure returns a new empty
    // result, not the half-filled one.
    if (FT_Outline_Get_Bitmap(library_.get(), &outline, &bitmap) != 0)
        return {};
    return coverage;
}

}  // namespace zemlitra
