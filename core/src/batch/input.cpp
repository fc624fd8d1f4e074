/*
 * Turns batch text into rows of a label and a payload. parse_batch drops leading byte order marks,
 * settles one delimiter for the whole text, then reads record by record; a header row, if found,
 * sends the later records through row_with_header instead of row_without_header. Both hand a
 * RowParts to finish_row, which fills in a blank label and tries the encoding. A payload that
 * cannot be encoded stays in the result as a row with its error and line number, so it does not
 * stop the rest.
 */
#include "zemlitra/batch_input.hpp"

#include <algorithm>

#include "batch/header.hpp"
#include "batch/records.hpp"
#include "zemlitra/content_text.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct RowParts {
    std::string label;
    Payload payload;
};

bool is_contact_point(const Payload& payload) {
    const PayloadKind kind = payload_kind(payload);
    return kind == PayloadKind::Link || kind == PayloadKind::Email || kind == PayloadKind::Phone;
}

// Puts back the delimiters that split a value: with ',' the cells Greeting, Hello and world,
// joined from index 1, give "Hello,world". Blanks trimmed around the delimiter do not come back.
std::string join_cells(const std::vector<std::string>& cells, std::size_t first, char delimiter) {
    std::string joined;
    for (std::size_t i = first; i < cells.size(); ++i) {
        if (i > first)
            joined += delimiter;
        joined += cells[i];
    }
    return joined;
}

// A row of cells without a header: a label and a value in either order.
std::optional<RowParts> row_without_header(const std::vector<std::string>& cells, char delimiter) {
    if (cells.size() == 1) {
        if (is_blank(cells[0]))
            return std::nullopt;
        return RowParts{"", guess_row_payload(cells[0])};
    }
    std::string rest = join_cells(cells, 1, delimiter);
    Payload rest_payload = guess_row_payload(rest);
    // The first cell is the value when it alone is a link, email address or phone number.
    if (!cells[0].empty() && !is_contact_point(rest_payload)) {
        // The rest was tried first, so when both sides are contact points the first cell stays the
        // label.
        Payload first = guess_row_payload(cells[0]);
        if (is_contact_point(first))
            return RowParts{std::move(rest), std::move(first)};
    }
    // A plain label with nothing after it makes no row; a first cell that is a contact point has
    // already returned above.
    if (is_blank(rest))
        return std::nullopt;
    return RowParts{cells[0], std::move(rest_payload)};
}

// Looks up cells by role. It holds references, so the cells and roles must outlive it and the
// strings it returns must not be used after them.
class HeaderRow {
  public:
    HeaderRow(const std::vector<std::string>& cells, const std::vector<BatchColumn>& roles)
        : cells_(cells), roles_(roles), count_(std::min(cells.size(), roles.size())) {}

    // The first filled cell of the role; empty when none.
    const std::string& cell(BatchColumn role) const {
        for (std::size_t i = 0; i < count_; ++i) {
            if (roles_[i] == role && !cells_[i].empty())
                return cells_[i];
        }
        return kEmpty;
    }

    // The first filled content cell that satisfies the test; empty when none.
    template <class Predicate>
    const std::string& content_cell(Predicate&& predicate) const {
        for (std::size_t i = 0; i < count_; ++i) {
            // Unknown columns count as content, so a value under an unrecognised heading can still
            // be found.
            const bool content = roles_[i] != BatchColumn::Label && roles_[i] != BatchColumn::Type;
            if (content && !cells_[i].empty() && predicate(cells_[i]))
                return cells_[i];
        }
        return kEmpty;
    }

  private:
    static inline const std::string kEmpty;
    const std::vector<std::string>& cells_;
    const std::vector<BatchColumn>& roles_;
    std::size_t count_;
};

// The order of the tests is the priority: a row with both WifiName and Link filled is Wifi, one
// with both Email and Phone is Email.
PayloadKind kind_of_filled_columns(const HeaderRow& row) {
    if (!row.cell(BatchColumn::WifiName).empty())
        return PayloadKind::Wifi;
    if (!row.cell(BatchColumn::Link).empty())
        return PayloadKind::Link;
    if (!row.cell(BatchColumn::Email).empty())
        return PayloadKind::Email;
    if (!row.cell(BatchColumn::Phone).empty())
        return row.cell(BatchColumn::Message).empty() ? PayloadKind::Phone : PayloadKind::Sms;
    return PayloadKind::Text;
}

// The words are searched anywhere in the cell. "wep" comes before the password test, so WEP
// without a password stays Wep; "WPA2" without a password becomes Open, and an unknown word with a
// password becomes Wpa.
WifiSecurity wifi_security(std::string_view security_cell, std::string_view password) {
    const std::string security = unicode_lower(security_cell);
    const auto holds = [&](std::string_view word) {
        return security.find(word) != std::string::npos;
    };
    if (holds("wep"))
        return WifiSecurity::Wep;
    if (password.empty() || holds("open") || holds("none") || holds("nopass"))
        return WifiSecurity::Open;
    return WifiSecurity::Wpa;
}

// A type word can force a kind whose columns are empty; the payload is then built with empty
// fields, and finish_row learns whether it encodes.
Payload payload_from_columns(const HeaderRow& row, PayloadKind kind) {
    using C = BatchColumn;
    const std::string& text = row.cell(C::Text);
    switch (kind) {
        case PayloadKind::Link:
        case PayloadKind::Review: {
            const std::string& url = row.cell(C::Link).empty() ? text : row.cell(C::Link);
            return kind == PayloadKind::Link ? Payload(Link{url}) : Payload(Review{url});
        }
        case PayloadKind::Wifi: {
            const std::string& password = row.cell(C::Password);
            return Wifi{row.cell(C::WifiName), password,
                        wifi_security(row.cell(C::Security), password), false};
        }
        case PayloadKind::Email:
            return Email{row.cell(C::Email), row.cell(C::Subject), row.cell(C::Message)};
        case PayloadKind::Phone:
            return Phone{row.cell(C::Phone)};
        case PayloadKind::Sms:
            return Sms{row.cell(C::Phone), row.cell(C::Message)};
        default:
            break;
    }
    if (!text.empty())
        return Text{text};
    // Without a Text cell the first filled content cell serves, whatever its role; with none at
    // all the text is empty.
    return Text{row.content_cell([](const std::string&) { return true; })};
}

RowParts row_with_header(const std::vector<std::string>& cells,
                         const std::vector<BatchColumn>& roles) {
    const HeaderRow row(cells, roles);
    std::string label = row.cell(BatchColumn::Label);
    // A raw payload in any content column wins over the type word and the other columns.
    const std::string& raw =
        row.content_cell([](const std::string& cell) { return starts_raw_payload(cell); });
    if (!raw.empty())
        return {std::move(label), guess_row_payload(raw)};
    const PayloadKind kind =
        type_word_kind(row.cell(BatchColumn::Type)).value_or(kind_of_filled_columns(row));
    return {std::move(label), payload_from_columns(row, kind)};
}

BatchRow finish_row(RowParts parts, std::size_t line) {
    std::string label =
        is_blank(parts.label) ? payload_summary(parts.payload) : std::move(parts.label);
    // Encoding serves only as a test here; the row keeps the payload, not the encoded form.
    const auto encoded = encode_payload(parts.payload);
    if (!encoded)
        return {std::move(label), unexpected(encoded.error()), line};
    return {std::move(label), std::move(parts.payload), line};
}

}  // namespace

std::string_view without_byte_order_marks(std::string_view text) {
    while (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    return text;
}

std::vector<BatchRow> parse_batch(std::string_view text) {
    text = without_byte_order_marks(text);
    const char delimiter = choose_delimiter(text);

    BatchRecordReader reader(text);
    std::optional<std::vector<BatchColumn>> header;
    std::vector<BatchRow> rows;
    // The limit counts stored rows, not blank records or the header; records past it are left
    // unread.
    while (rows.size() < MAX_BATCH_ROWS) {
        const std::optional<BatchRecord> record = reader.next();
        if (!record)
            break;
        if (is_blank(record->text))
            continue;
        std::vector<std::string> cells = split_cells(record->text, delimiter);
        if (delimiter == ';')
            join_raw_tail(cells);
        // The header is looked for until one is found or a row is stored, so blank records and
        // dropped rows may come before it.
        if (!header && rows.empty()) {
            header = header_roles(cells);
            if (header)
                continue;
        }
        std::optional<RowParts> parts =
            header ? row_with_header(cells, *header) : row_without_header(cells, delimiter);
        if (parts)
            rows.push_back(finish_row(std::move(*parts), record->line));
    }
    return rows;
}

}  // namespace zemlitra
