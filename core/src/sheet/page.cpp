/*
 * Paints whole pages from a sheet and its items. render_sheets cuts the items into runs of one
 * page, render_sheet_page pairs a run with the rectangles from sheet_cell_rects, and draw_item
 * picks the drawing for the template. A headline or detail list comes from the item where it has
 * its own and from the sheet otherwise. One ScaledCode is handed from cell to cell, so
 * neighbouring cells with the same picture and side share one scaled copy.
 */
#include <algorithm>
#include <cstring>
#include <optional>

#include "sheet/float_convert.hpp"
#include "sheet/paint.hpp"
#include "zemlitra/assets.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace {

// An optional that is set but empty still wins over the sheet: an item with an empty list of lines
// gets no details. The details are a span into the item or the sheet, so both must outlive the
// result.
CellTexts resolve_texts(const Sheet& sheet, const SheetItem& item) {
    return {item.headline ? std::string_view(*item.headline) : std::string_view(sheet.headline),
            item.lines ? std::span<const std::string>(*item.lines)
                       : std::span<const std::string>(sheet.details),
            sheet.footer};
}

void draw_sticker(PageImage& page, CellRect cell, const CellTexts& texts, ScaledCode& code,
                  Rgb accent) {
    const bool labelled = !is_blank(texts.headline);
    // A label needs room under the code, so the code shrinks: on a 525-pixel cell it takes about
    // 388 pixels with a headline and about 451 without.
    const std::uint32_t side = to_uint(static_cast<float>(cell.w) * (labelled ? 0.74f : 0.86f));
    blit_qr_image(page, code, cell.x + (cell.w - static_cast<std::int32_t>(side)) / 2,
                  cell.y + to_int(static_cast<float>(cell.w) * 0.06f), side);
    if (labelled)
        draw_text(page, texts.headline, fredoka_bold_ttf(), cell.x + cell.w / 2, 30.0f,
                  cell.y + static_cast<std::int32_t>(side) + 26, cell.w - 30, accent, 1);
}

// One upright panel of half the page height.
PageImage draw_table_tent_panel(const CellTexts& texts, ScaledCode& code, Rgb accent,
                                PageSize page) {
    const auto width = static_cast<std::int32_t>(page.width);
    const auto height = static_cast<std::int32_t>(page.height / 2);
    const std::int32_t centre = width / 2;
    // Keeps 180 pixels free on both sides of the centred text.
    const std::int32_t text_width = width - 360;
    PageImage panel = make_white_page(page.width, page.height / 2);

    const std::int32_t below_headline = draw_text(panel, texts.headline, fredoka_bold_ttf(), centre,
                                                  124.0f, 180, text_width, accent, 2);
    const auto detail_count = static_cast<float>(texts.details.size());
    // The code takes the height left under the headline, less 135 for each detail and 270 for the
    // gaps and the footer, but at least 450. On Letter with a blank headline and two details that
    // is 1650 - 180 - (270 + 270) = 930.
    const std::uint32_t side =
        to_uint(std::max(450.0f, static_cast<float>(height) - static_cast<float>(below_headline) -
                                     (135.0f * detail_count + 270.0f)));
    blit_qr_image(panel, code, static_cast<std::int32_t>((page.width - side) / 2),
                  below_headline + 60, side);

    // The code starts 60 below the headline and the details start 60 below the code. With the
    // numbers above the first detail is at 180 + 930 + 120 = 1230.
    std::int32_t current = below_headline + static_cast<std::int32_t>(side) + 120;
    // draw_text returns the y for the next line, and returns it unchanged for a blank one, so a
    // blank detail takes no height here although the code side was reduced for it.
    for (const std::string& line : texts.details)
        current = draw_text(panel, line, fredoka_semibold_ttf(), centre, 64.0f, current, text_width,
                            kSheetTextColour, 1);
    if (!texts.footer.empty())
        draw_text(panel, texts.footer, fredoka_semibold_ttf(), centre, 38.0f, height - 140,
                  text_width, kSheetTextColour, 1);
    return panel;
}

// The panel turned by 180 degrees on the top half, upright on the bottom.
void place_table_tent(PageImage& page, const PageImage& panel) {
    // One row length serves both images, so the page must be exactly as wide as the panel, and it
    // must be twice as high.
    const std::size_t row_bytes = std::size_t{panel.width} * 3;
    for (std::uint32_t y = 0; y < panel.height; ++y) {
        const std::uint8_t* source = &panel.pixels[y * row_bytes];
        std::uint8_t* upright = &page.pixels[(std::size_t{panel.height} + y) * row_bytes];
        std::memcpy(upright, source, row_bytes);
        // Rows and pixels both run backwards, which makes a half turn and not a mirror image. On
        // Letter, panel row 0 goes to page row 1650 upright and to row 1649 turned, so the tops of
        // both copies meet at the fold.
        std::uint8_t* turned = &page.pixels[(std::size_t{panel.height} - 1 - y) * row_bytes];
        for (std::uint32_t x = 0; x < panel.width; ++x)
            std::memcpy(&turned[(std::size_t{panel.width} - 1 - x) * 3],
                        &source[std::size_t{x} * 3], 3);
    }
}

void draw_item(PageImage& page, const Sheet& sheet, std::size_t index, CellRect cell,
               const SheetItem& item, ScaledCode& code) {
    const CellTexts texts = resolve_texts(sheet, item);
    // A case that returns skips the cut guide after the switch; a case that breaks gets it.
    switch (sheet.template_) {
        case SheetTemplate::Sign:
            draw_card(page, cell, texts, code, sheet.accent, 1.0f);
            return;
        case SheetTemplate::MiniSign:
            draw_card(page, cell, texts, code, sheet.accent, 0.5f);
            break;
        case SheetTemplate::Flyer:
            draw_sheet_cell(page, cell, texts, code, {150.0f, 84.0f, 44.0f}, 4, 0.3f, sheet.accent);
            // Both cells share one fold, so the first draws it for the page; its lower edge is the
            // middle of the page.
            if (index == 0 && sheet.guides)
                draw_fold_line(page, cell.y + cell.h, page.width);
            return;
        case SheetTemplate::Cards:
            draw_sheet_cell(page, cell, texts, code, {44.0f, 30.0f, 26.0f}, 3, 0.16f, sheet.accent);
            break;
        case SheetTemplate::Stickers:
            draw_sticker(page, cell, texts, code, sheet.accent);
            break;
        case SheetTemplate::TableTent: {
            place_table_tent(
                page, draw_table_tent_panel(texts, code, sheet.accent, page_size(sheet.paper)));
            if (sheet.guides)
                draw_fold_line(page, static_cast<std::int32_t>(page.height / 2), page.width);
            return;
        }
    }
    if (sheet.guides)
        draw_cut_guide(page, cell);
}

}  // namespace

PageImage render_sheet_page(const Sheet& sheet, std::span<const SheetItem> items) {
    const PageSize size = page_size(sheet.paper);
    PageImage page = make_white_page(size.width, size.height);
    const std::vector<CellRect> cells = sheet_cell_rects(sheet.template_, sheet.paper);
    // Items beyond the last cell are dropped, and cells without an item stay white and get no
    // guide.
    const std::size_t count = std::min(cells.size(), items.size());
    std::optional<ScaledCode> code;
    for (std::size_t i = 0; i < count; ++i) {
        const Bitmap& image = items[i].image.get();
        // Compared by address, not by content, and against the previous item alone: pictures A, A,
        // B build two ScaledCodes, while A, B, A build three.
        if (!code || &code->source() != &image)
            code.emplace(image);
        draw_item(page, sheet, i, cells[i], items[i], *code);
    }
    return page;
}

std::vector<PageImage> render_sheets(const Sheet& sheet, std::span<const SheetItem> items) {
    const std::size_t capacity = codes_per_page(sheet.template_);
    std::vector<PageImage> pages;
    // With 20 stickers to a page, 23 items give pages of 20 and 3, and no items give no pages. The
    // smaller count keeps the last subspan inside the list.
    for (std::size_t start = 0; start < items.size(); start += capacity)
        pages.push_back(render_sheet_page(
            sheet, items.subspan(start, std::min(capacity, items.size() - start))));
    return pages;
}

std::vector<PageImage> render_layout_preview(const Sheet& sheet, const Bitmap& code) {
    // As many items as the page holds, so one page shows all cells filled. Both optionals are
    // empty, so resolve_texts takes the headline and details of the sheet.
    const std::vector<SheetItem> items(codes_per_page(sheet.template_),
                                       SheetItem{std::nullopt, std::nullopt, code});
    std::vector<PageImage> pages;
    pages.push_back(render_sheet_page(sheet, items));
    return pages;
}

}  // namespace zemlitra
