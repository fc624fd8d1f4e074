/*
 * Decides whether a row of cells is a header and which role each column plays. header_roles
 * normalises each cell with header_key, looks the result up with column_role, and then judges the
 * row as a whole by how many cells were recognised. Independently of that, type_word_kind turns
 * the word in a cell into a payload kind through a table of its own.
 */
#include "batch/header.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace {

using Alias = std::pair<std::string_view, BatchColumn>;

// Keys are compared whole with the output of header_key, so an alias must be lower-case and must
// begin and end with a letter or digit, or it can never match. Keep the array size equal to the
// number of entries: a surplus slot would have an empty key, which matches cells without any
// letter or digit.
constexpr std::array<Alias, 53> kAliases = {{
    {"name", BatchColumn::Label},
    {"item", BatchColumn::Label},
    {"label", BatchColumn::Label},
    {"title", BatchColumn::Label},
    {"nombre", BatchColumn::Label},
    {"etiqueta", BatchColumn::Label},
    {"\u00E9tiquette", BatchColumn::Label},
    {"nom", BatchColumn::Label},
    {"type", BatchColumn::Type},
    {"kind", BatchColumn::Type},
    {"tipo", BatchColumn::Type},
    {"link", BatchColumn::Link},
    {"site", BatchColumn::Link},
    {"lien", BatchColumn::Link},
    {"enlace", BatchColumn::Link},
    {"website", BatchColumn::Link},
    {"url", BatchColumn::Link},
    {"web", BatchColumn::Link},
    {"text", BatchColumn::Text},
    {"data", BatchColumn::Text},
    {"texto", BatchColumn::Text},
    {"texte", BatchColumn::Text},
    {"content", BatchColumn::Text},
    {"phone", BatchColumn::Phone},
    {"telefone", BatchColumn::Phone},
    {"telephone", BatchColumn::Phone},
    {"tel\u00E9fono", BatchColumn::Phone},
    {"t\u00E9l\u00E9phone", BatchColumn::Phone},
    {"tel", BatchColumn::Phone},
    {"mail", BatchColumn::Email},
    {"email", BatchColumn::Email},
    {"e-mail", BatchColumn::Email},
    {"correo", BatchColumn::Email},
    {"ssid", BatchColumn::WifiName},
    {"wifi", BatchColumn::WifiName},
    {"wi-fi", BatchColumn::WifiName},
    {"network", BatchColumn::WifiName},
    {"r\u00E9seau", BatchColumn::WifiName},
    {"red", BatchColumn::WifiName},
    {"pass", BatchColumn::Password},
    {"password", BatchColumn::Password},
    {"senha", BatchColumn::Password},
    {"contrase\u00F1a", BatchColumn::Password},
    {"mot de passe", BatchColumn::Password},
    {"security", BatchColumn::Security},
    {"seguridad", BatchColumn::Security},
    {"s\u00E9curit\u00E9", BatchColumn::Security},
    {"message", BatchColumn::Message},
    {"mensaje", BatchColumn::Message},
    {"sms", BatchColumn::Message},
    {"subject", BatchColumn::Subject},
    {"asunto", BatchColumn::Subject},
    {"sujet", BatchColumn::Subject},
}};

// Contact, Event, Location and Payment have no word here, so type_word_kind never returns them.
constexpr std::array<std::pair<std::string_view, PayloadKind>, 14> kTypeWords = {{
    {"url", PayloadKind::Link},
    {"link", PayloadKind::Link},
    {"menu", PayloadKind::Link},
    {"website", PayloadKind::Link},
    {"review", PayloadKind::Review},
    {"wifi", PayloadKind::Wifi},
    {"wi-fi", PayloadKind::Wifi},
    {"email", PayloadKind::Email},
    {"e-mail", PayloadKind::Email},
    {"tel", PayloadKind::Phone},
    {"phone", PayloadKind::Phone},
    {"sms", PayloadKind::Sms},
    {"text message", PayloadKind::Sms},
    {"text", PayloadKind::Text},
}};

}  // namespace

std::string header_key(std::string_view cell) {
    const std::string lowered = unicode_lower(trim(cell));
    // The range starts out inverted, so a cell without letters or digits yields an empty key. For
    // "(E-mail)" begin becomes 1 and end 7, which gives "e-mail": punctuation is cut at the ends
    // but kept inside.
    std::size_t begin = lowered.size();
    std::size_t end = 0;
    for_each_scalar(lowered, [&](const DecodedScalar& d, std::size_t pos) {
        if (!is_alphanumeric(d))
            return;
        begin = std::min(begin, pos);
        end = pos + d.length;
    });
    return begin < end ? lowered.substr(begin, end - begin) : std::string();
}

BatchColumn column_role(std::string_view key) {
    const auto alias = std::find_if(kAliases.begin(), kAliases.end(),
                                    [&](const Alias& a) { return a.first == key; });
    return alias == kAliases.end() ? BatchColumn::Unknown : alias->second;
}

std::optional<std::vector<BatchColumn>> header_roles(const std::vector<std::string>& cells) {
    std::vector<BatchColumn> roles;
    for (const std::string& cell : cells)
        roles.push_back(column_role(header_key(cell)));
    const auto known = static_cast<std::size_t>(std::count_if(
        roles.begin(), roles.end(), [](BatchColumn role) { return role != BatchColumn::Unknown; }));
    const bool only_labels = std::all_of(
        roles.begin(), roles.end(), [](BatchColumn role) { return role == BatchColumn::Label; });
    // At least half of the cells must be known: one of three fails (2 < 3), two of four pass. A
    // row of nothing but label words, such as a lone "Name", is refused too, while "Name" beside
    // one unknown cell is accepted.
    if (known == 0 || 2 * known < roles.size() || only_labels)
        return std::nullopt;
    return roles;
}

std::optional<PayloadKind> type_word_kind(std::string_view cell) {
    // Unlike header_key, this strips only white space, so "Wi-Fi " matches but "Wi-Fi:" does not.
    const std::string word = unicode_lower(trim(cell));
    for (const auto& [type_word, kind] : kTypeWords) {
        if (type_word == word)
            return kind;
    }
    return std::nullopt;
}

}  // namespace zemlitra
