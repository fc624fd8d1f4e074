// Saved codes: saving the design, opening and deleting codes.

#include "app/make/export.hpp"
#include "app/my_codes/my_codes.hpp"
#include "app/shell/texts.hpp"
#include "app/shell/widgets.hpp"
#include "app/tabs.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace {

// The index after removing the code at `removed`.
std::optional<std::size_t> index_after_removal(std::optional<std::size_t> index,
                                               std::size_t removed) {
    // Codes before the removed one keep their place and later ones move up: after removing 2,
    // index 1 stays 1, 4 becomes 3, and 2 itself becomes none.
    if (!index || *index < removed) {
        return index;
    }
    if (*index == removed) {
        return std::nullopt;
    }
    return *index - 1;
}

}  // namespace

void save_to_library(App& app, double now) {
    if (is_blank(app.design.name)) {
        app.design.name = payload_summary(app.design.payload);
    }
    // An index past the end counts as no opened code, so the design is then added as a new one.
    if (app.opened_code && *app.opened_code < app.codes.size()) {
        app.codes[*app.opened_code] = app.design;
        if (*app.opened_code < app.thumbnails.size() && app.thumbnails[*app.opened_code]) {
            // checked_against compares logos only by size, so a new logo of equal size would go
            // unnoticed. This flag forces the change keys to be compared.
            app.thumbnails[*app.opened_code]->recheck = true;
        }
    } else {
        app.codes.insert(app.codes.begin(), app.design);
        // Both lists get their entry at the front, because a thumbnail belongs to the code at the
        // same index.
        app.thumbnails.insert(app.thumbnails.begin(), std::nullopt);
        app.opened_code = 0;
    }
    if (!save_library(app, now)) {
        app.show_toast(std::string(tr(app.lang, TextKey::Saved)), ToastKind::Success, now);
    }
}

// `index` must be valid, as it is not checked here. The design is a copy, so edits reach the
// library only through save_to_library.
void open_code(App& app, std::size_t index) {
    app.design = app.codes[index];
    app.opened_code = index;
    app.wording_edited = false;
    app.tab = Tab::Make;
}

bool delete_chosen_code(App& app) {
    if (!app.delete_code_index || *app.delete_code_index >= app.codes.size()) {
        return false;
    }
    const std::size_t removed = *app.delete_code_index;
    app.codes.erase(app.codes.begin() + static_cast<std::ptrdiff_t>(removed));
    // The thumbnail list may be shorter than the list of codes, so its entry is erased only if it
    // exists.
    if (removed < app.thumbnails.size()) {
        app.thumbnails.erase(app.thumbnails.begin() + static_cast<std::ptrdiff_t>(removed));
    }
    app.opened_code = index_after_removal(app.opened_code, removed);
    return true;
}

}  // namespace zemlitra
