/*
 * Takes a design from its payload to the finished picture and judges the colours and margin of its
 * style. The steps of render_design build on each other, from text and logo to matrix, picture and
 * scan check, and a failure in the first three ends the run with an error of its own. Style
 * warnings merely go along with the result.
 */
#include "zemlitra/render.hpp"

#include <algorithm>
#include <cmath>

#include "zemlitra/content_text.hpp"
#include "zemlitra/picture.hpp"

namespace zemlitra {

namespace {

constexpr double kLowContrastRatio = 4.0;
constexpr std::uint32_t kSmallQuietZone = 2;

// Undoes the sRGB gamma, so that luminance is summed in linear light.
double linear_channel(std::uint8_t value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double relative_luminance(Rgb colour) {
    // The weights add up to 1, so white has luminance 1 and black 0.
    return 0.2126 * linear_channel(colour.r) + 0.7152 * linear_channel(colour.g) +
           0.0722 * linear_channel(colour.b);
}

}  // namespace

double contrast_ratio(Rgb a, Rgb b) {
    const double la = relative_luminance(a);
    const double lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<StyleWarning> style_warnings(const Style& style) {
    // A transparent background is judged as if it were white.
    const Rgb background = style.bg.value_or(Rgb{255, 255, 255});
    std::vector<StyleWarning> warnings;
    if (relative_luminance(style.fg) > relative_luminance(background))
        warnings.push_back(StyleWarning::LightOnDark);
    if (contrast_ratio(style.fg, background) < kLowContrastRatio)
        warnings.push_back(StyleWarning::LowContrast);
    if (style.quiet_zone < kSmallQuietZone)
        warnings.push_back(StyleWarning::SmallMargin);
    return warnings;
}

Expected<RenderedCode, CoreError> render_design(const Design& design, std::uint32_t px) {
    Expected<std::string, PayloadError> text = encode_payload(design.payload);
    if (!text)
        return unexpected(CoreError::payload(text.error()));
    std::optional<Bitmap> logo;
    if (design.logo_png) {
        Expected<Bitmap, CoreError> decoded = decode_image_bytes(*design.logo_png);
        if (!decoded)
            return unexpected(CoreError::bad_logo());
        logo = std::move(*decoded);
    }
    // The logo must be decoded by now, because its presence decides the error-correction level.
    std::optional<QrMatrix> matrix = encode_qr_bits(*text, logo.has_value());
    if (!matrix)
        return unexpected(CoreError::too_long());
    RenderedCode code;
    code.image = render_raster(*matrix, design.style, px, logo);
    code.scan_check = verify_symbol(code.image, *text);
    code.warnings = style_warnings(design.style);
    // The text is moved only after the scan check has used it.
    code.encoded_text = std::move(*text);
    code.matrix = std::move(*matrix);
    return code;
}

}  // namespace zemlitra
