#pragma once

// From a Design to a finished, verified code picture.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zemlitra/expected.hpp"
#include "zemlitra/model.hpp"
#include "zemlitra/qr.hpp"
#include "zemlitra/verify.hpp"

namespace zemlitra {

enum class StyleWarning : std::uint8_t { LightOnDark, LowContrast, SmallMargin };

struct RenderedCode {
    std::string encoded_text;
    QrMatrix matrix;
    Bitmap image;  // 8-bit RGBA, px x px
    std::vector<StyleWarning> warnings;
    VerifyOutcome scan_check;
};

Expected<RenderedCode, CoreError> render_design(const Design& design, std::uint32_t px);
std::vector<StyleWarning> style_warnings(const Style& style);
double contrast_ratio(Rgb a, Rgb b);

// Draws the symbol in the style into a px x px RGBA picture; the logo, if
// any, sits on a plate in the middle.
Bitmap render_raster(const QrMatrix& matrix, const Style& style, std::uint32_t px,
                     const std::optional<Bitmap>& logo);

// Adds the 4 x 4 supersampled coverage of a square with rounded corners
// (radius fraction * side) into a px x px mask.
void fill_rounded_rect_coverage(std::vector<float>& mask, std::uint32_t px, float x, float y,
                                float side, float fraction);

}  // namespace zemlitra
