/*
 * Turns the sheet settings and the current design into page images, and those into a saved PDF or
 * PNG. Saving renders first, then asks for a path, then encodes and writes, so a design that does
 * not render never opens the dialog. A change is just noted with its time, and a later frame is
 * asked for.
 */
#include <fmt/format.h>

#include <array>
#include <nlohmann/json.hpp>

#include "app/make/export.hpp"
#include "app/tabs.hpp"
#include "zemlitra/pdf.hpp"
#include "zemlitra/picture.hpp"

namespace zemlitra {

namespace {

// Indexed by the value of SheetTemplate, as are the slugs below: both arrays must follow the
// enum's order, and a new template needs an entry in each.
constexpr std::array<const char*, 6> kTemplateNames = {"Sign",     "TableTent", "Flyer",
                                                       "MiniSign", "Cards",     "Stickers"};
constexpr std::array<const char*, 6> kTemplateSlugs = {"sign",       "table-tent", "flyers",
                                                       "mini-signs", "cards",      "stickers"};

const char* template_slug(SheetTemplate template_) {
    return kTemplateSlugs[static_cast<std::size_t>(template_)];
}

Bytes sheet_pdf(const App& app, const std::vector<PageImage>& pages) {
    std::vector<CompressedPage> compressed;
    for (const PageImage& page : pages) {
        deflate_rgb(compressed, page);
    }
    return write_pdf(std::move(compressed), app.sheet.paper,
                     fmt::format("Zemlitra {}", payload_summary(app.design.payload)));
}

}  // namespace

// A setting that alters the drawn sheet must be in this key, or two different sheets would share
// one.
std::string sheet_settings_key(const Sheet& sheet) {
    nlohmann::ordered_json key;
    key["template"] = kTemplateNames[static_cast<std::size_t>(sheet.template_)];
    key["paper"] = sheet.paper == Paper::Letter ? "Letter" : "A4";
    key["headline"] = sheet.headline;
    key["details"] = sheet.details;
    key["footer"] = sheet.footer;
    key["accent"] = {sheet.accent.r, sheet.accent.g, sheet.accent.b};
    key["guides"] = sheet.guides;
    // Invalid UTF-8 in the typed texts becomes the replacement character; the default strict
    // handler would throw.
    return key.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<std::vector<PageImage>> render_current_sheet(const App& app) {
    // The size asked for depends on template and paper, so a change of either needs the code
    // rendered again, not just the page.
    const std::optional<Bitmap> code =
        render_current(app, sheet_code_px(app.sheet.template_, app.sheet.paper));
    if (!code) {
        return std::nullopt;
    }
    return render_layout_preview(app.sheet, *code);
}

void save_sheet(App& app, SheetFormat format, double now) {
    const std::optional<std::vector<PageImage>> pages = render_current_sheet(app);
    if (!pages || pages->empty()) {
        return;
    }
    const char* extension = format == SheetFormat::Pdf ? "pdf" : "png";
    // A stem "menu" on the flyer template saved as PDF gives "menu-flyers.pdf".
    const std::string name = fmt::format("{}-{}.{}", export_file_stem(app),
                                         template_slug(app.sheet.template_), extension);
    const auto path = ask_save_path(app, name, extension);
    if (!path) {
        return;
    }
    // The PDF takes all pages, the PNG just the first. Neither branch runs without a page, as the
    // empty list has returned above.
    const Bytes bytes = format == SheetFormat::Pdf ? sheet_pdf(app, *pages)
                                                   : encode_png(page_to_rgba(pages->front()));
    write_export_file(app, *path, bytes, now);
}

void mark_sheet_changed(App& app, Frame& frame) {
    app.sheet_dirty = true;
    app.sheet_changed_at = frame.now;
    // The frame comes 0.26 s from now, just after the 0.25 s settle wait, so the wait is over when
    // it is drawn. A further change moves the time forward and starts the wait again.
    frame.request_repaint(kSheetRepaintSeconds);
}

}  // namespace zemlitra
