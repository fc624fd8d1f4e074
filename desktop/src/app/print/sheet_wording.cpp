// The sheet's headline and details worded from the design's content, and
// the chips of ready-made headlines.

#include <fmt/format.h>
#include <imgui.h>

#include <array>
#include <string>

#include "app/shell/fit.hpp"
#include "app/shell/texts.hpp"
#include "app/tabs.hpp"
#include "zemlitra/text_pieces.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace {

// In the order of PayloadKind.
constexpr std::array<TextKey, kPayloadKindCount> kHeadlines = {
    TextKey::ScanMe,        TextKey::LeaveReview, TextKey::FreeWifi,  TextKey::SaveOurContact,
    TextKey::EmailUs,       TextKey::CallUs,      TextKey::TextUs,    TextKey::ScanMe,
    TextKey::AddToCalendar, TextKey::FindUsOnMap, TextKey::ScanToPay,
};

// `label` is what the chip shows; `headline` is what a click writes on the sheet.
struct WordingChip {
    TextKey label;
    TextKey headline;
};

constexpr std::array<WordingChip, 8> kWordingChips = {{
    {TextKey::ChipMenu, TextKey::ScanForMenu},
    {TextKey::KindWifi, TextKey::FreeWifi},
    {TextKey::KindReview, TextKey::LeaveReview},
    {TextKey::KindPayment, TextKey::ScanToPay},
    {TextKey::ChipFollowUs, TextKey::FollowUs},
    {TextKey::KindEvent, TextKey::AddToCalendar},
    {TextKey::KindContact, TextKey::SaveOurContact},
    {TextKey::KindLink, TextKey::ScanMe},
}};

// The parts that are not empty, one a line.
std::string join_lines(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (const std::string_view part : parts) {
        if (!part.empty()) {
            // The line feed goes in front of a part, and only once something is written, so empty
            // parts leave no blank line: {"", "B"} gives "B", and {"A", "", "C"} gives "A" and "C"
            // on two lines.
            out += out.empty() ? "" : "\n";
            out += part;
        }
    }
    return out;
}

// Visitor over the payload. For a kind with an overload of its own the plain function wins over
// the template; the template takes the remaining kinds, so a new kind compiles without a change
// here and shows its summary.
struct DetailsOf {
    Lang lang;

    std::string operator()(const Wifi& p) const {
        std::string text = fmt::format("{}: {}", tr(lang, TextKey::Network), p.ssid);
        // An open network gets no password line, even when the design still holds a password.
        if (p.security != WifiSecurity::Open && !p.password.empty()) {
            text += fmt::format("\n{}: {}", tr(lang, TextKey::Password), p.password);
        }
        return text;
    }
    std::string operator()(const Contact& p) const { return join_lines({p.name, p.org}); }
    std::string operator()(const Event& p) const {
        // Without a date and a time this is a single space, and with one of them it has a space at
        // one end. The trim below removes it, so join_lines can drop an empty line.
        const std::string when = fmt::format("{} {}", trim(p.start_date), trim(p.start_time));
        return join_lines({trim(p.title), trim(when), trim(p.location)});
    }
    std::string operator()(const Location& p) const { return std::string(trim(p.address)); }
    std::string operator()(const Text&) const { return {}; }
    template <class Other>
    std::string operator()(const Other& p) const {
        return payload_summary(Payload(p));
    }
};

}  // namespace

// "A\r\n\r\nB" gives the two lines "A" and "B". The lines are copies, so they do not depend on
// `text` afterwards.
std::vector<std::string> sheet_detail_lines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::string_view line : split_pieces(text, "\n")) {
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (!is_blank(line)) {
            lines.emplace_back(line);
        }
    }
    return lines;
}

// Overwrites the headline and the details without looking at wording_edited; a caller that wants
// to keep the user's own wording has to check the flag first. The footer is left as it is.
void apply_quick_wording(App& app) {
    const Payload& payload = app.design.payload;
    app.sheet.headline = tr(app.lang, kHeadlines[static_cast<std::size_t>(payload_kind(payload))]);
    // The text is what the details field edits, and the sheet's lines are derived from it. Both
    // are set here so that the field and the sheet agree.
    app.sheet_details_text = std::visit(DetailsOf{app.lang}, payload);
    app.sheet.details = sheet_detail_lines(app.sheet_details_text);
}

// Both flags are only set here, never cleared, so the caller can pass one that already holds an
// earlier change.
void quick_wording_chips_ui(Lang lang, std::string& headline, bool& wording_edited,
                            bool& settings_changed) {
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(8.0f, 8.0f));
    WrapRow row(8.0f);
    for (std::size_t i = 0; i < kWordingChips.size(); ++i) {
        // ImGui reads a label up to its null character, so the translated text has to be
        // null-terminated.
        const char* label = tr(lang, kWordingChips[i].label).data();
        const ImVec2 size(std::max(72.0f, button_width(label)),
                          std::max(28.0f, ImGui::GetFrameHeight()));
        row.next(size.x);
        // The index as ID keeps two chips apart even when their labels read the same in some
        // language.
        ImGui::PushID(static_cast<int>(i));
        if (ImGui::Button(label, size)) {
            headline = tr(lang, kWordingChips[i].headline);
            wording_edited = true;
            settings_changed = true;
        }
        ImGui::PopID();
    }
    ImGui::PopStyleVar();
}

}  // namespace zemlitra
