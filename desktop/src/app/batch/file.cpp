/*
 * Brings a file's text in as the batch input. open_batch_file asks for a path, reads within the
 * size limit and passes the bytes to set_batch_text. A cancelled dialog changes nothing, and a
 * failed read shows a toast and keeps the earlier input.
 */
#include "app/shell/texts.hpp"
#include "app/tabs.hpp"
#include "file_io.hpp"
#include "log.hpp"
#include "zemlitra/batch_input.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

void open_batch_file(App& app, double now) {
    const auto path = app.platform.open_file(FileFilter{"CSV / text", {"csv", "tsv", "txt"}});
    if (!path) {
        return;
    }
    // A file that cannot be read is logged; one over the limit is not.
    const auto bytes = read_file_within(*path, kMaxBatchFileBytes);
    if (!bytes) {
        if (bytes.error() != std::errc::file_too_large) {
            log_unread_file(log::Target::Batch, *path, bytes.error());
        }
        show_cannot_use_file(app, now);
        return;
    }
    set_batch_text(app, *bytes);
}

void show_cannot_use_file(App& app, double now) {
    app.show_toast(std::string(tr(app.lang, TextKey::CannotUseFile)), ToastKind::Warning, now);
}

void set_batch_text(App& app, std::string_view bytes) {
    // Only the text is replaced here; refresh_batch_rows parses it.
    app.batch_input = to_valid_utf8(without_byte_order_marks(bytes));
    app.tab = Tab::Batch;
}

}  // namespace zemlitra
