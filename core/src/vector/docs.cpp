/*
 * Draws a QR matrix in its style as an SVG or an EPS document, built up by appending to one
 * string. Both writers place shapes in modules, quiet zone included, with y pointing down. They
 * paint in the same order, background if there is one, dots, three eyes, then the logo on its
 * plate, because later shapes cover earlier ones. The dots leave out the finder areas, which the
 * eyes then fill. EPS also depends on graphics state: the foreground colour set once in render_eps
 * serves the dots and the eyes.
 */
#include "zemlitra/vector_docs.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "raster/code_layout.hpp"
#include "zemlitra/base64.hpp"
#include "zemlitra/resample.hpp"
#include "zemlitra/short_number.hpp"

namespace zemlitra {

namespace {

constexpr std::uint32_t kMaxEpsLogoSide = 256;

std::string sf(float value) {
    return short_float(value);
}

// Calls draw(x, y) with the position of every dark module outside the
// finder areas, row by row.
template <class Draw>
void for_each_dot(const QrMatrix& matrix, const Style& style, Draw&& draw) {
    const std::uint64_t n = matrix.width;
    for (std::uint64_t row = 0; row < n; ++row) {
        for (std::uint64_t column = 0; column < n; ++column) {
            if (!matrix.dark(column, row) || in_finder_area(column, row, n))
                continue;
            // The quiet zone shifts both axes: with a zone of 4, the module at column 10 of row 0
            // is drawn at (14, 4).
            draw(static_cast<float>(column) + static_cast<float>(style.quiet_zone),
                 static_cast<float>(row) + static_cast<float>(style.quiet_zone));
        }
    }
}

struct EyeCorner {
    float x;
    float y;
};

// Top-left corners of the three eyes, quiet zone included.
std::array<EyeCorner, 3> eye_corners(const QrMatrix& matrix, const Style& style) {
    const float q = static_cast<float>(style.quiet_zone);
    // The matrix must be no narrower than one finder. At width 21, with finders of 7 modules and a
    // quiet zone of 4, the far corner is 21 - 7 + 4 = 18. A QR code has no eye at the bottom
    // right, so three corners are enough.
    const float far = static_cast<float>(matrix.width - kFinderSide) + q;
    return {{{q, q}, {far, q}, {q, far}}};
}

// The logo square (side L), its plate (side P, corner radius r, corner at a)
// and the centre k, in modules.
struct LogoBox {
    float side;
    float plate;
    float centre;
    float plate_corner;
    float plate_radius;
};

// The symbol is square, so one corner value serves for x and y alike. The plate exceeds the logo
// by 8% of its side all round: with 33 modules and a logo side of 6, the centre is 16.5, the plate
// 6.96 wide from 13.02, and the logo starts at 13.5.
LogoBox logo_box(const QrMatrix& matrix, const Style& style) {
    const float m = static_cast<float>(side_modules(matrix, style));
    const float side = logo_side(m, style.quiet_zone);
    const float plate = side * 1.16f;
    const float centre = m * 0.5f;
    return {side, plate, centre, -0.5f * plate + centre, plate * kPlateRadiusShare};
}

// Two digits per channel, zero-padded, so (255, 128, 0) gives #ff8000.
std::string hex_colour(Rgb c) {
    return fmt::format("#{:02x}{:02x}{:02x}", c.r, c.g, c.b);
}

// PostScript takes channels from 0 to 1, so 128 becomes 0.5020. The colour stays current until the
// next setrgbcolor or a grestore.
std::string eps_colour(Rgb c) {
    return fmt::format("{:.4f} {:.4f} {:.4f} setrgbcolor", c.r / 255.0f, c.g / 255.0f,
                       c.b / 255.0f);
}

void append_svg_dots(std::string& out, const QrMatrix& matrix, const Style& style) {
    auto sink = std::back_inserter(out);
    if (style.dots == DotShape::Circle) {
        const std::string fg = hex_colour(style.fg);
        for_each_dot(matrix, style, [&](float x, float y) {
            // A radius of 0.44 leaves a gap of 0.12 module between the circles of neighbouring
            // modules.
            fmt::format_to(sink, "<circle cx=\"{}\" cy=\"{}\" r=\"0.44\" fill=\"{}\"/>",
                           sf(x + 0.5f), sf(y + 0.5f), fg);
        });
        return;
    }
    // Squares and rounded dots are gathered into one path, so the element and its colour are
    // written once instead of for each dot.
    std::string data;
    auto data_sink = std::back_inserter(data);
    for_each_dot(matrix, style, [&](float x, float y) {
        if (style.dots == DotShape::Square) {
            // Only the starting point is absolute; the rest is relative and traces a unit square.
            fmt::format_to(data_sink, "M{} {}h1v1h-1z", sf(x), sf(y));
        } else {
            // Starts 0.32 to the right of the corner and runs clockwise. Each side is 0.32 + 0.36
            // + 0.32 = 1 module, and the last arc ends at the starting point.
            fmt::format_to(data_sink,
                           "M{} {}h0.36a0.32 0.32 0 0 1 0.32 0.32v0.36a0.32 0.32 0 0 1 -0.32 "
                           "0.32h-0.36a0.32 0.32 0 0 1 -0.32 -0.32v-0.36a0.32 0.32 0 0 1 0.32 "
                           "-0.32z",
                           sf(x + 0.32f), sf(y));
        }
    });
    if (!data.empty()) {
        fmt::format_to(sink, "<path fill=\"{}\" d=\"{}\"/>\n", hex_colour(style.fg), data);
    }
}

void append_svg_eyes(std::string& out, const QrMatrix& matrix, const Style& style) {
    const std::string fg = hex_colour(style.fg);
    const std::string ring_radius = style.round_corners ? sf(0.15f * 6.0f) : "0";
    const std::string core_radius = style.round_corners ? sf(0.15f * 3.0f) : "0";
    for (const EyeCorner eye : eye_corners(matrix, style)) {
        // The stroke is centred on its outline, so a 6-wide rectangle set in by 0.5 with a stroke
        // of 1 covers a ring 7 modules wide outside and 5 inside. The core fills modules 2 to 5,
        // which leaves a light ring one module wide between them.
        fmt::format_to(std::back_inserter(out),
                       "<rect x=\"{}\" y=\"{}\" width=\"6\" height=\"6\" rx=\"{}\" fill=\"none\" "
                       "stroke=\"{}\" stroke-width=\"1\"/><rect x=\"{}\" y=\"{}\" width=\"3\" "
                       "height=\"3\" rx=\"{}\" fill=\"{}\"/>\n",
                       sf(eye.x + 0.5f), sf(eye.y + 0.5f), ring_radius, fg, sf(eye.x + 2.0f),
                       sf(eye.y + 2.0f), core_radius, fg);
    }
}

void append_svg_logo(std::string& out, const QrMatrix& matrix, const Style& style,
                     const Bytes& png) {
    const LogoBox box = logo_box(matrix, style);
    const std::string corner = sf(box.plate_corner);
    const std::string plate = sf(box.plate);
    fmt::format_to(std::back_inserter(out),
                   "<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" rx=\"{}\" fill=\"{}\"/>",
                   corner, corner, plate, plate, sf(box.plate_radius),
                   hex_colour(plate_colour(style)));
    const std::string origin = sf(box.centre + box.side * -0.5f);
    const std::string side = sf(box.side);
    // The PNG bytes are embedded, so the document needs no second file. With "meet" the logo keeps
    // its proportions inside the square box: a 200 by 100 picture in a side of 6 shows as 6 by 3,
    // centred. The href attribute stays open here and is closed after the base64 text.
    fmt::format_to(std::back_inserter(out),
                   "<image x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" "
                   "preserveAspectRatio=\"xMidYMid meet\" href=\"data:image/png;base64,",
                   origin, origin, side, side);
    append_base64(out, png);
    out += "\"/>\n";
}

// Sets no colour of its own: the foreground must already be current when these operators run.
void append_eps_dots(std::string& out, const QrMatrix& matrix, const Style& style) {
    auto sink = std::back_inserter(out);
    for_each_dot(matrix, style, [&](float x, float y) {
        switch (style.dots) {
            case DotShape::Square:
                fmt::format_to(sink, "{} {} 1 1 rectfill\n", sf(x), sf(y));
                break;
            case DotShape::Rounded:
                fmt::format_to(sink, "newpath {} {} 1 1 0.32 rr fill\n", sf(x), sf(y));
                break;
            case DotShape::Circle:
                fmt::format_to(sink, "newpath {} {} 0.44 0 360 arc fill\n", sf(x + 0.5f),
                               sf(y + 0.5f));
                break;
        }
    });
}

void append_eps_eyes(std::string& out, const QrMatrix& matrix, const Style& style) {
    auto sink = std::back_inserter(out);
    for (const EyeCorner eye : eye_corners(matrix, style)) {
        const std::string x = sf(eye.x);
        const std::string y = sf(eye.y);
        const std::string x1 = sf(eye.x + 1.0f);
        const std::string y1 = sf(eye.y + 1.0f);
        const std::string x2 = sf(eye.x + 2.0f);
        const std::string y2 = sf(eye.y + 2.0f);
        if (style.round_corners) {
            // The ring is two nested outlines in one path. Both run in the same direction, so a
            // plain fill would cover the hole; eofill leaves it unpainted because the inner
            // outline makes the crossing count even.
            fmt::format_to(sink, "newpath {} {} 7 7 {} rr {} {} 5 5 {} rr eofill\n", x, y,
                           short_double(0.15 * 7), x1, y1, short_double(0.15 * 5));
            fmt::format_to(sink, "newpath {} {} 3 3 {} rr fill\n", x2, y2, short_double(0.15 * 3));
        } else {
            fmt::format_to(sink,
                           "newpath {} {} moveto 7 0 rlineto 0 7 rlineto -7 0 rlineto closepath "
                           "{} {} moveto 5 0 rlineto 0 5 rlineto -5 0 rlineto closepath eofill\n",
                           x, y, x1, y1);
            fmt::format_to(sink, "{} {} 3 3 rectfill\n", x2, y2);
        }
    }
}

// The logo as 8-bit RGBA, at most 256 pixels a side.
Bitmap eps_logo_pixels(const Bitmap& logo) {
    const std::uint32_t larger = std::max(logo.width, logo.height);
    // A logo within the limit is not enlarged; it is only brought to RGBA.
    if (larger <= kMaxEpsLogoSide)
        return to_rgba8(logo);
    return resize_to_longest_side(logo, kMaxEpsLogoSide);
}

// Blends each pixel over the plate colour, since colorimage takes no alpha. A channel of 200 at
// alpha 128 over 255 gives (200 * 128 + 127 * 255) / 255 = 227. The bitmap must hold four bytes
// per pixel. Exactly three samples per pixel are written, because the image operator reads that
// many from the file and would otherwise run into the program text after them.
void append_eps_samples(std::string& out, const Bitmap& rgba, Rgb plate) {
    const std::size_t count = static_cast<std::size_t>(rgba.width) * rgba.height;
    const auto over_plate = [](unsigned channel, unsigned alpha, unsigned under) {
        return (channel * alpha + (255 - alpha) * under) / 255;
    };
    auto sink = std::back_inserter(out);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = &rgba.pixels[i * 4];
        fmt::format_to(sink, "{:02x}{:02x}{:02x}", over_plate(p[0], p[3], plate.r),
                       over_plate(p[1], p[3], plate.g), over_plate(p[2], p[3], plate.b));
        // Breaks after 24 pixels, or 144 digits; readhexstring skips the line breaks.
        if ((i + 1) % 24 == 0)
            out += '\n';
    }
}

void append_eps_logo(std::string& out, const QrMatrix& matrix, const Style& style,
                     const Bitmap& logo) {
    const LogoBox box = logo_box(matrix, style);
    const Rgb plate = plate_colour(style);
    const std::string corner = sf(box.plate_corner);
    const std::string plate_side = sf(box.plate);
    fmt::format_to(std::back_inserter(out), "{} newpath {} {} {} {} {} rr fill\n",
                   eps_colour(plate), corner, corner, plate_side, plate_side, sf(box.plate_radius));
    // The plate is already painted and stays. A picture without pixels has nothing to add, and
    // with both sides zero the scale below would divide by zero.
    if (logo.width == 0 || logo.height == 0)
        return;

    const Bitmap rgba = eps_logo_pixels(logo);
    const std::uint32_t w = rgba.width;
    const std::uint32_t h = rgba.height;
    // Modules per pixel, taken from the longer side so that the whole picture fits: 200 by 100
    // pixels in a side of 6 give 0.03, drawn as 6 by 3.
    const float z = box.side / static_cast<float>(std::max(w, h));
    const float drawn_w = static_cast<float>(w) * z;
    const float drawn_h = static_cast<float>(h) * z;
    // The scale makes the picture a unit square, and the matrix maps that square to w by h samples
    // with the first row at y = 0, the top here because y points down. The string "pic" holds one
    // row of 3 * w bytes. Doubled braces are fmt's escape for single ones. The samples must follow
    // this line directly, since currentfile reads on from there.
    fmt::format_to(std::back_inserter(out),
                   "gsave {} {} translate {} {} scale\n/pic {} string def\n{} {} 8 [{} 0 0 {} 0 "
                   "0] {{ currentfile pic readhexstring pop }} false 3 colorimage\n",
                   sf(box.centre - drawn_w * 0.5f), sf(box.centre - drawn_h * 0.5f), sf(drawn_w),
                   sf(drawn_h), 3 * static_cast<std::uint64_t>(w), w, h, w, h);
    append_eps_samples(out, rgba, plate);
    out += "\ngrestore\n";
}

}  // namespace

// The viewBox counts modules and the nominal size is ten units for each: 33 modules give a viewBox
// of 33 and a width of 330.
std::string render_svg(const QrMatrix& matrix, const Style& style,
                       const std::optional<Bytes>& logo_png) {
    const std::uint64_t m = side_modules(matrix, style);
    // Crisp edges suit only a drawing made of straight, axis-aligned edges; curves would look
    // jagged, so one round shape is enough to ask for geometric precision.
    const bool crisp = style.dots == DotShape::Square && !style.round_corners;
    std::string out = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 {0} {0}\" width=\"{1}\" "
        "height=\"{1}\" shape-rendering=\"{2}\">\n<title>QR code made with Zemlitra (Tarnquill "
        "LLC)</title>\n",
        m, 10 * m, crisp ? "crispEdges" : "geometricPrecision");
    // Without a background colour no rectangle is written and the page shows through.
    if (style.bg) {
        fmt::format_to(std::back_inserter(out),
                       "<rect width=\"{0}\" height=\"{0}\" fill=\"{1}\"/>\n", m,
                       hex_colour(*style.bg));
    }
    append_svg_dots(out, matrix, style);
    append_svg_eyes(out, matrix, style);
    if (logo_png)
        append_svg_logo(out, matrix, style, *logo_png);
    out += "</svg>\n";
    return out;
}

std::string render_eps(const QrMatrix& matrix, const Style& style,
                       const std::optional<Bitmap>& logo) {
    const std::uint64_t m = side_modules(matrix, style);
    // The drawing is 216 points wide, 3 inches, whatever the module count: 33 modules come out at
    // about 6.545 points each.
    const float scale = 216.0f / static_cast<float>(m);
    // PostScript's y axis points up. Moving the origin to the top edge and then scaling y by a
    // negative factor puts module row 0 at 216 and the bottom edge at 0. The gsave is undone by
    // the grestore at the end.
    std::string out = fmt::format(
        "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 {0} {0}\n%%HiResBoundingBox: 0 0 {1:.2f} "
        "{1:.2f}\n%%Title: QR code made with Zemlitra\n%%Creator: Zemlitra by Tarnquill "
        "LLC\n%%Pages: 1\n%%EndComments\ngsave 0 216 translate {2:.6f} {3:.6f} scale\n",
        216, 216.0, scale, -scale);
    // Defines rr, which adds a rounded rectangle to the path from x y w h r. The operands are
    // popped in reverse, hence r first. It must come before the drawing code that uses it.
    out +=
        "/rr { /r exch def /h exch def /w exch def /y exch def /x exch def\n"
        " x r add y moveto x w add y x w add y h add r arct x w add y h add x y h add r arct\n"
        " x y h add x y r arct x y x w add y r arct closepath } bind def\n";
    if (style.bg) {
        const std::string side = sf(static_cast<float>(m));
        fmt::format_to(std::back_inserter(out), "{} 0 0 {} {} rectfill\n", eps_colour(*style.bg),
                       side, side);
    }
    // Set after the background, which leaves its own colour current.
    out += eps_colour(style.fg);
    out += '\n';
    append_eps_dots(out, matrix, style);
    append_eps_eyes(out, matrix, style);
    if (logo)
        append_eps_logo(out, matrix, style, *logo);
    out += "grestore\nshowpage\n%%EOF\n";
    return out;
}

}  // namespace zemlitra
