// The Make tab's preview: kept current with the design, drawn with its
// verdict, its warnings and the export row.

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "app/make/make.hpp"
#include "app/shell/card.hpp"
#include "app/shell/fit.hpp"
#include "app/shell/widgets.hpp"
#include "app/tabs.hpp"
#include "log.hpp"
#include "zemlitra/library.hpp"
#include "zemlitra/link_warnings.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace {

// The render size is fixed. rendered_box scales the texture to the side on screen, so resizing the
// window changes the layout without a new render.
constexpr std::uint32_t kPreviewPixels = 640;
constexpr float kMinSide = 180.0f;
constexpr float kMaxSide = 560.0f;
constexpr float kBoxFrame = 14.0f;
constexpr float kBoxRounding = 18.0f;
constexpr float kMessageSize = 16.0f;
// Heights that preview_text_height sets aside for the lines drawn by verdict_and_warnings. They
// are allowances rather than measurements, so a change to those lines' size or wrapping needs a
// matching change here.
constexpr float kStyleWarningHeight = 26.0f;
constexpr float kLinkWarningHeight = 44.0f;
constexpr float kLinkWarningsHeading = 30.0f;

// In the order of PayloadError.
constexpr std::array<TextKey, 13> kPayloadErrorKeys = {
    TextKey::PleaseFillIn,
    TextKey::BadUrl,
    TextKey::BadEmail,
    TextKey::BadPhone,
    TextKey::WifiPasswordTooShort,
    TextKey::WepKeyLength,
    TextKey::TooLong,
    TextKey::BadDate,
    TextKey::BadTime,
    TextKey::EndBeforeStart,
    TextKey::BadLocation,
    TextKey::BadHandle,
    TextKey::BadAmount,
};

// Indexed by the value of a StyleWarning without a bounds check, so the entries must keep the
// order of that enum, and a new warning needs its key here.
constexpr std::array<TextKey, 3> kStyleWarningKeys = {TextKey::LightOnDark, TextKey::LowContrast,
                                                      TextKey::SmallMargin};

// The link warnings of a rendered web or review link; none otherwise.
std::vector<UrlWarning> preview_link_warnings(const App& app) {
    // The check runs on the text encoded in the rendered code, not on the form's fields, so there
    // is nothing to warn about until a render has succeeded.
    const PreviewCode* code = rendered_preview(app);
    const PayloadKind kind = payload_kind(app.design.payload);
    if (code == nullptr || (kind != PayloadKind::Link && kind != PayloadKind::Review)) {
        return {};
    }
    return url_warnings(code->code.encoded_text);
}

// An untouched form is asked to be filled in, whichever of its empty
// fields the engine found wanting first.
CoreError shown_error(const Payload& payload, const CoreError& error) {
    // For example, if the engine reports BadPhone for a form with every field empty, the error
    // becomes Empty, and core_error_key then turns it into FillInDetails.
    if (error.kind == CoreError::Kind::Payload && every_field_empty(payload)) {
        return CoreError::payload(PayloadError::Empty);
    }
    return error;
}

ImVec4 box_fill() {
    return look_color(0x332E47, 0xEEE9DF);
}

// Moves the cursor so that an item `width` wide stands centred in a column
// that starts at `left` and is `column` wide.
void centre_next(float left, float column, float width) {
    // In a column of 400, an item 300 wide starts 50 from `left`. One of 500 would start at -50,
    // so the lower bound keeps it at `left`.
    ImGui::SetCursorPosX(left + std::max(0.0f, (column - width) / 2.0f));
}

// The filled box `outer` points square, centred in the column; its corner.
ImVec2 preview_box(float left, float column, float outer) {
    centre_next(left, column, outer);
    // The corner is read before Dummy, which moves the cursor on. Dummy reserves the space in the
    // layout, because drawing through the draw list reserves none.
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    ImGui::Dummy(ImVec2(outer, outer));
    ImGui::GetWindowDrawList()->AddRectFilled(corner, ImVec2(corner.x + outer, corner.y + outer),
                                              ImGui::ColorConvertFloat4ToU32(box_fill()),
                                              kBoxRounding);
    return corner;
}

// The message centred in the box on one line, or on several centred lines
// when one is wider than the box less its frame.
void failed_box(App& app, const CoreError& error, float left, float column, float side) {
    // Here `side` is the outer side of the box and the frame lies inside it, while rendered_box
    // adds the frame around `side`. A rendered box is therefore 28 points larger than a failed
    // one.
    const ImVec2 corner = preview_box(left, column, side);
    const std::string_view message = tr(app.lang, core_error_key(error));
    const ImFont& font = *app.fonts.get(FontFamily::Body, kMessageSize);
    const auto width = [&](std::string_view line) {
        return font
            .CalcTextSizeA(kMessageSize, FLT_MAX, 0.0f, line.data(), line.data() + line.size())
            .x;
    };
    const float room = side - 2.0f * kBoxFrame;
    const std::vector<std::string_view> lines =
        width(message) <= room ? std::vector<std::string_view>{message}
                               : wrapped_lines(font, kMessageSize, message, room);
    // Centres the block of lines as a whole: two lines in a box of 300 start (300 - 32) / 2 = 134
    // below its corner.
    float y = corner.y + (side - kMessageSize * static_cast<float>(lines.size())) / 2.0f;
    const ImU32 color = ImGui::ColorConvertFloat4ToU32(body_text_color());
    for (std::string_view line : lines) {
        // Trailing spaces left by the wrapping would count in the width and push the line off
        // centre to the left.
        line = without_trailing_spaces(line);
        ImGui::GetWindowDrawList()->AddText(&font, kMessageSize,
                                            ImVec2(corner.x + (side - width(line)) / 2.0f, y),
                                            color, line.data(), line.data() + line.size());
        y += kMessageSize;
    }
}

void rendered_box(const PreviewCode& code, float left, float column, float side) {
    const ImVec2 corner = preview_box(left, column, side + 2.0f * kBoxFrame);
    const ImVec2 image(corner.x + kBoxFrame, corner.y + kBoxFrame);
    ImGui::GetWindowDrawList()->AddImage(code.texture.id(), image,
                                         ImVec2(image.x + side, image.y + side));
    ImGui::Dummy(ImVec2(0.0f, 8.0f));
}

void verdict_and_warnings(App& app, const PreviewCode& code) {
    // Every outcome other than Match gets the warning, not only a Mismatch.
    if (code.code.scan_check.kind == VerifyOutcome::Kind::Match) {
        notice_frame_ui(app.fonts, tr(app.lang, TextKey::ScansPerfectly), ok_text_color(), true);
    } else {
        notice_frame_ui(app.fonts, tr(app.lang, TextKey::MayNotScan), warning_text_color(), false);
    }
    const ImVec4 amber = warning_text_color();
    for (const StyleWarning warning : code.code.warnings) {
        styled_text_centred(app.fonts, FontFamily::Body, kBodySize, amber,
                            tr(app.lang, kStyleWarningKeys[static_cast<std::size_t>(warning)]));
    }
    const std::vector<UrlWarning> warnings = preview_link_warnings(app);
    if (warnings.empty()) {
        return;
    }
    ImGui::Dummy(ImVec2(0.0f, 4.0f));
    styled_text_centred(app.fonts, FontFamily::Bold, kBodySize, amber,
                        tr(app.lang, TextKey::HeadsUp));
    for (const UrlWarning& warning : warnings) {
        styled_text_centred(app.fonts, FontFamily::Body, kBodySize, amber,
                            url_warning_text(app.lang, warning));
    }
}

void preview_actions_closure(bool scans, App& app, double now) {
    // The buttons are greyed out rather than left out, so the row keeps its place. EndDisabled
    // must follow in both cases, since BeginDisabled(false) also opens a scope.
    ImGui::BeginDisabled(!scans);
    export_buttons_ui(app, now);
    ImGui::EndDisabled();
}

// The box gives up the height of the export buttons' further rows.
void preview_panel_ui(App& app, double now) {
    // The space and the left edge are taken before anything is drawn, because each item moves the
    // cursor and shrinks what remains.
    const ImVec2 available = ImGui::GetContentRegionAvail();
    const float left = ImGui::GetCursorPosX();
    const float further_rows = export_rows_height(app.lang, available.x) - ImGui::GetFrameHeight();
    const float side = preview_side_length(width_beside_scroll_bar(), available.y,
                                           preview_text_height(app) + further_rows);
    if (app.preview) {
        // `app.preview` holds either the error or the rendered code, and refresh_preview decides
        // which. While it is empty, only the export row is drawn.
        if (const auto* error = std::get_if<CoreError>(&*app.preview)) {
            failed_box(app, *error, left, available.x, side);
        } else {
            const PreviewCode& code = std::get<PreviewCode>(*app.preview);
            rendered_box(code, left, available.x, side);
            verdict_and_warnings(app, code);
        }
    }
    ImGui::Dummy(ImVec2(0.0f, 10.0f));
    preview_actions_closure(preview_scans(app), app, now);
}

}  // namespace

// The smaller of the two free lengths, held between kMinSide and kMaxSide. Width 500, height 800
// and extra 70 give min(460, 580) = 460. Width 500, height 300 and no extra give 150, raised to
// 180, so in a small window the box can be larger than the space left for it.
float preview_side_length(float width, float height, float extra) {
    const float side = std::fmin(width - 40.0f, height - 150.0f - extra);
    return std::fmin(std::fmax(side, kMinSide), kMaxSide);
}

// Mirrors the warnings that verdict_and_warnings draws, so that the box is sized before they
// appear. One style warning and two link warnings take 26 + 2 * 44 + 30 = 144. The verdict itself
// is not counted here.
float preview_text_height(const App& app) {
    const PreviewCode* code = rendered_preview(app);
    if (code == nullptr) {
        return 0.0f;
    }
    float extra = kStyleWarningHeight * static_cast<float>(code->code.warnings.size());
    if (const std::size_t n = preview_link_warnings(app).size(); n > 0) {
        extra += kLinkWarningHeight * static_cast<float>(n) + kLinkWarningsHeading;
    }
    return extra;
}

// Decides whether the export buttons are enabled: a failed render counts as not scanning, just
// like a mismatch.
bool preview_scans(const App& app) {
    const PreviewCode* code = rendered_preview(app);
    return code != nullptr && code->code.scan_check.kind == VerifyOutcome::Kind::Match;
}

// The lookup has no bounds check, so a new PayloadError needs its entry in kPayloadErrorKeys at
// the same position.
TextKey payload_error_key(PayloadError error) {
    return kPayloadErrorKeys[static_cast<std::size_t>(error)];
}

TextKey core_error_key(const CoreError& error) {
    switch (error.kind) {
        case CoreError::Kind::Payload:
            // Empty is caught before the table, so the box asks for the details instead of showing
            // the table's PleaseFillIn.
            return error.payload_error == PayloadError::Empty
                       ? TextKey::FillInDetails
                       : payload_error_key(error.payload_error);
        case CoreError::Kind::TooLong:
            return TextKey::TooLong;
        case CoreError::Kind::BadLogo:
            return TextKey::BadPicture;
    }
    return TextKey::FillInDetails;
}

// Copies the text field by field and replaces the value of a P: field: "WIFI:S:Cafe;P:a\;b;;"
// becomes "WIFI:S:Cafe;P:***;;". Text without the prefix comes back unchanged.
std::string mask_wifi_password(std::string_view text) {
    constexpr std::string_view kPrefix = "WIFI:";
    if (!starts_with_ascii_ci(text, kPrefix)) {
        return std::string(text);
    }
    std::string out(text.substr(0, kPrefix.size()));
    for (std::size_t start = kPrefix.size(); start < text.size();) {
        std::size_t end = start;
        while (end < text.size() && text[end] != ';') {
            // A backslash takes the next character with it, so an escaped semicolon does not end
            // the field and the rest of the password stays within it.
            end += text[end] == '\\' ? 2 : 1;
        }
        // A backslash as the last character carries `end` one past the text; this brings it back.
        end = std::min(end, text.size());
        const std::string_view field = text.substr(start, end - start);
        const bool password = field.size() > 2 && starts_with_ascii_ci(field, "P:");
        out += password ? std::string(field.substr(0, 2)) + "***" : std::string(field);
        if (end < text.size()) {
            out += ';';
        }
        start = end + 1;
    }
    return out;
}

void log_scan_mismatch(std::string_view expected, std::string_view got) {
    log::get(log::Target::App)
        .error("scan mismatch: expected {} got {}", mask_wifi_password(expected),
               mask_wifi_password(got));
}

// Does its work only when the serialized design differs from the one last handled. Failures are
// kept under their key too, so a design that cannot be rendered is not tried again until it
// changes.
void refresh_preview(App& app, Frame& frame) {
    std::string key;
    key.reserve(128);
    serialize_design_compact(app.design, key);
    if (app.preview && app.preview_key == key) {
        return;
    }
    auto rendered = render_design(app.design, kPreviewPixels);
    if (rendered) {
        const VerifyOutcome& check = rendered->scan_check;
        if (check.kind == VerifyOutcome::Kind::Mismatch) {
            log_scan_mismatch(rendered->encoded_text, check.other_text);
        }
        // The texture is made, and `check` read, before the next line moves `*rendered` away; both
        // depend on its contents.
        Texture texture(app.textures, rendered->image);
        app.preview.emplace(PreviewCode{std::move(*rendered), std::move(texture)});
    } else {
        app.preview.emplace(shown_error(app.design.payload, rendered.error()));
    }
    app.preview_key = std::move(key);
    // Wording the user has edited is left alone. open_code clears the flag, so the wording follows
    // the design again after a saved code is opened.
    if (!app.wording_edited) {
        apply_quick_wording(app);
    }
    // Reached after a failed render as well, since the design has changed either way.
    mark_sheet_changed(app, frame);
}

void editor_central_ui(App& app, Frame& frame) {
    preview_panel_ui(app, frame.now);
}

}  // namespace zemlitra
