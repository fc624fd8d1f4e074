/*
 * Shows the embedded notices in a scrolling area. The bytes are viewed as text, parsed into styled
 * lines the first time the contents are drawn, and then drawn again from those lines on each
 * frame.
 */
#include "app/shell/theme.hpp"
#include "app/shell/widgets.hpp"
#include "app/windows/info_text.hpp"
#include "app/windows/windows.hpp"
#include "zemlitra/embedded_asset.hpp"

ZEMLITRA_DECLARE_ASSET(notices)

namespace zemlitra {

namespace {

void notice_line_ui(const Fonts& fonts, const NoticeLine& line) {
    const ImVec4 text = body_text_color();
    // Space above a heading comes from a dummy item drawn before it. Bullets share the plain style
    // because prose_line has already put the bullet sign into their text.
    switch (line.style) {
        case NoticeStyle::Code:
            styled_text_wrapped(fonts, FontFamily::Mono, 11.0f, text, line.text);
            break;
        case NoticeStyle::Table:
            styled_text_wrapped(fonts, FontFamily::Body, kSmallSize, text, line.text);
            break;
        case NoticeStyle::Heading3:
            ImGui::Dummy(ImVec2(0.0f, 4.0f));
            styled_text_wrapped(fonts, FontFamily::Bold, 14.0f, text, line.text);
            break;
        case NoticeStyle::Heading2:
            ImGui::Dummy(ImVec2(0.0f, 8.0f));
            styled_text_wrapped(fonts, FontFamily::Bold, 16.0f, kAccent, line.text);
            break;
        case NoticeStyle::Heading1:
            styled_text_wrapped(fonts, FontFamily::Bold, 19.0f, kAccent, line.text);
            break;
        case NoticeStyle::Gap:
            ImGui::Dummy(ImVec2(0.0f, 4.0f));
            break;
        case NoticeStyle::Bullet:
        case NoticeStyle::Plain:
            styled_text_wrapped(fonts, FontFamily::Body, kBodySize, text, line.text);
            break;
    }
}

void licenses_window_body(App& app) {
    // The asset never changes, so it is parsed once.
    static const std::vector<NoticeLine> lines = parse_notices(notices_text());
    // Sets the lines closer together for this list alone.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(10.0f, 3.0f));
    for (const auto& line : lines) {
        notice_line_ui(app.fonts, line);
    }
    ImGui::PopStyleVar();
}

}  // namespace

// Makes no copy. The length comes from the asset's size, so the bytes need no terminating zero.
std::string_view notices_text() {
    const auto bytes = ZEMLITRA_ASSET(notices);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void licenses_window_ui(App& app) {
    // A size of zero fills the space left in the window.
    if (ImGui::BeginChild("notices", ImVec2(0.0f, 0.0f), false)) {
        licenses_window_body(app);
    }
    // Needed even when BeginChild returns false.
    ImGui::EndChild();
}

}  // namespace zemlitra
