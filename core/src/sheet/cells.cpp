/*
 * Lays out a code and its texts in a cell: draw_card centres everything in one column, and
 * draw_sheet_cell puts the code on the left and the text beside it. In both, each text call
 * returns the height where the next text starts. The footer keeps to the bottom margin unless the
 * texts above reach further down.
 */
#include <algorithm>

#include "sheet/float_convert.hpp"
#include "sheet/paint.hpp"
#include "zemlitra/assets.hpp"

namespace zemlitra {

std::int32_t draw_card(PageImage& page, CellRect cell, const CellTexts& texts, ScaledCode& code,
                       Rgb accent, float scale) {
    // Below full scale, text shrinks less than the layout: at 0.5 the text factor is 0.725, while
    // margins and gaps are halved.
    const bool small = scale < 1.0f;
    const float text_factor = small ? 1.45f * scale : scale;
    const float reserve = small ? 2.2f * scale * 300.0f : 1200.0f;
    const std::int32_t margin = to_int(225.0f * scale);
    const std::int32_t gap = to_int(120.0f * scale);
    const std::int32_t text_width = cell.w - 2 * margin;
    const std::int32_t centre = cell.x + cell.w / 2;

    const std::int32_t below_headline =
        draw_text(page, texts.headline, fredoka_bold_ttf(), centre, 170.0f * text_factor,
                  cell.y + margin + gap, text_width, accent, 3);
    std::int32_t last = below_headline;

    const std::int32_t widest = to_int(static_cast<float>(text_width) * (small ? 0.86f : 0.78f));
    // Space is kept for one to three detail lines even if there are none or more. At scale 1 that
    // is about 960 to 1440 pixels below the headline.
    const auto reserved_lines =
        static_cast<float>(std::clamp<std::size_t>(texts.details.size(), 1, 3));
    const std::int32_t code_bottom_limit =
        below_headline + to_int(reserve * (0.6f + 0.2f * reserved_lines));
    const std::int32_t bottom = cell.y + cell.h;
    // The code takes the widest side the remaining height allows, but never less than 300 * scale,
    // even if it then runs into the space kept for text.
    const std::int32_t side =
        std::max(to_int(300.0f * scale), std::min(widest, bottom - code_bottom_limit));
    const std::int32_t code_gap = to_int(90.0f * scale);
    blit_qr_image(page, code, cell.x + (cell.w - side) / 2, below_headline + code_gap,
                  static_cast<std::uint32_t>(side));

    // One gap lies above the code and one below it.
    std::int32_t current = below_headline + 2 * code_gap + side;
    for (const std::string& line : texts.details) {
        current = draw_text(page, line, fredoka_semibold_ttf(), centre, 84.0f * text_factor,
                            current, text_width, kSheetTextColour, 2);
        last = current;
    }
    if (!texts.footer.empty()) {
        const std::int32_t top = std::max(bottom - margin - to_int(60.0f * scale), current);
        // The 0.7 stops the footer from shrinking below a size of about 30.8.
        last = draw_text(page, texts.footer, fredoka_semibold_ttf(), centre,
                         44.0f * std::max(text_factor, 0.7f), top, text_width, kSheetTextColour, 1);
    }
    return last;
}

void draw_sheet_cell(PageImage& page, CellRect cell, const CellTexts& texts, ScaledCode& code,
                     CellTextSizes sizes, std::uint32_t headline_lines, float margin_factor,
                     Rgb accent) {
    const std::int32_t margin = to_int(margin_factor * 300.0f);
    // Half the cell's width at most, and never negative, because the cast to unsigned below would
    // make a negative side huge.
    const std::int32_t side = std::max(0, std::min(cell.h - 2 * margin, cell.w / 2));
    blit_qr_image(page, code, cell.x + margin, cell.y + (cell.h - side) / 2,
                  static_cast<std::uint32_t>(side));

    // The gap after the code is the margin rounded down to an even number, so 75 gives 74.
    const std::int32_t text_x = cell.x + margin + side + 2 * (margin / 2);
    const std::int32_t text_width = cell.x + cell.w - margin - text_x;
    std::int32_t current = draw_text_block(
        page, texts.headline, fredoka_bold_ttf(), text_x, sizes.headline,
        cell.y + margin + to_int(0.25f * sizes.headline), text_width, accent, headline_lines);
    for (const std::string& line : texts.details) {
        current += to_int(0.2f * sizes.details);
        current = draw_text_block(page, line, fredoka_semibold_ttf(), text_x, sizes.details,
                                  current, text_width, kSheetTextColour, 2);
    }
    if (!texts.footer.empty()) {
        const std::int32_t top =
            std::max(cell.y + cell.h - margin - to_int(1.3f * sizes.footer), current);
        draw_text_block(page, texts.footer, fredoka_semibold_ttf(), text_x, sizes.footer, top,
                        text_width, kSheetTextColour, 1);
    }
}

}  // namespace zemlitra
