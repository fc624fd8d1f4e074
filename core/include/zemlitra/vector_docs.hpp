#pragma once

// The code as a vector document: SVG and Encapsulated PostScript. Both draw
// the same picture as the raster from the same symbol and style.

#include <optional>
#include <string>

#include "zemlitra/model.hpp"
#include "zemlitra/qr.hpp"

namespace zemlitra {

// The logo is the design's stored PNG, embedded as a base64 data link.
std::string render_svg(const QrMatrix& matrix, const Style& style,
                       const std::optional<Bytes>& logo_png);

// The logo is the decoded picture; it is embedded as RGB samples over the
// plate colour, at most 256 pixels a side.
std::string render_eps(const QrMatrix& matrix, const Style& style,
                       const std::optional<Bitmap>& logo);

}  // namespace zemlitra
