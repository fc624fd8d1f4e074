/*
 * Draws the contents of the About window: the icon with version and maker, a description in the
 * current language, the trademark notices, and a link to the project page. The notices are fixed
 * English text and don't follow the language.
 */
#include "app/shell/product.hpp"
#include "app/shell/texts.hpp"
#include "app/shell/theme.hpp"
#include "app/shell/widgets.hpp"
#include "app/windows/windows.hpp"

namespace zemlitra {

namespace {

constexpr const char* kQrTrademark =
    "QR Code is a registered trademark of DENSO WAVE INCORPORATED.";
constexpr const char* kMakerTrademark = "Zemlitra and its mascot are trademarks of Tarnquill.";
constexpr const char* kPaymentTrademarks =
    "PayPal, Venmo and Cash App are trademarks of their owners. Zemlitra is not affiliated with "
    "them.";

void about_footer_ui(App& app) {
    // The group makes both lines one item, so that they stand together beside the icon. Without it
    // the second line would fall below the picture.
    ImGui::BeginGroup();
    styled_text(app.fonts, FontFamily::Brand, 22.0f, kAccent, kProductVersion);
    ImGui::TextUnformatted(kMakerNotice);
    ImGui::EndGroup();
}

void about_body_ui(App& app) {
    // Without an icon the text simply starts at the left edge.
    if (app.icon_texture) {
        ImGui::Image(app.icon_texture->id(), ImVec2(72.0f, 72.0f));
        ImGui::SameLine();
    }
    about_footer_ui(app);
}

void about_links_ui(App& app) {
    std::string_view shown = kProjectPage;
    if (const auto scheme = shown.find("://"); scheme != std::string_view::npos) {
        // Skips the scheme and the three characters of "://" for display; the click still opens
        // the full address.
        shown.remove_prefix(scheme + 3);
    }
    if (link_label(shown)) {
        app.platform.open_external(kProjectPage);
    }
}

}  // namespace

void about_window_ui(App& app) {
    about_body_ui(app);
    ImGui::Dummy(ImVec2(0.0f, 6.0f));
    styled_text_wrapped(app.fonts, FontFamily::Body, kBodySize, body_text_color(),
                        tr(app.lang, TextKey::AboutDescription));
    ImGui::Dummy(ImVec2(0.0f, 6.0f));
    for (const char* notice : {kQrTrademark, kMakerTrademark, kPaymentTrademarks}) {
        styled_text_wrapped(app.fonts, FontFamily::Body, kSmallSize, body_text_color(), notice);
    }
    about_links_ui(app);
}

}  // namespace zemlitra
