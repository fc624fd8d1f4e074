/*
 * Shares out the top bar's row and draws its tab buttons and the Settings menu. measure_top_bar
 * takes the label widths in the current language and fonts, lay_out_top_bar turns them into
 * positions between two edges, and tab_buttons_ui and top_bar_ui draw at those positions. The
 * steps depend on each other in that order, and a new language needs a new measurement. The menu's
 * entries work on App: a choice of language or look is stored and then saved with the library,
 * while others set a flag or open a mail link.
 */
#include "app/shell/top_bar.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

#include "app/shell/product.hpp"
#include "app/shell/texts.hpp"
#include "app/shell/theme.hpp"
#include "app/shell/widgets.hpp"
#include "app/tabs.hpp"
#include "zemlitra/field_rules.hpp"

namespace zemlitra {

namespace {

constexpr float kTabLabelSize = 16.0f;
// The least room left under the Settings menu.
constexpr float kMenuMargin = 8.0f;
const ImVec4 kNoFill = rgb(0, 0.0f);

// In the order of Tab, because tab_buttons_ui casts the index to a Tab. The order of the keys in
// TextKey does not matter here.
constexpr std::array<TextKey, kTabCount> kTabLabels = {
    TextKey::TabMake, TextKey::TabPrint, TextKey::TabBatch, TextKey::TabScan, TextKey::TabMyCodes};

// In the order of Lang, each name in its own language so that it can be found whatever language is
// set. "Français" is split in two because the "a" after \xA7 is a hex digit and would be read as
// part of the escape.
constexpr std::array<const char*, kLangCount> kLanguageNames = {"English", "Espa\xC3\xB1ol",
                                                                "Fran\xC3\xA7"
                                                                "ais",
                                                                "Portugu\xC3\xAAs (Brasil)",
                                                                "Deutsch"};

constexpr std::array<std::pair<Theme, TextKey>, 3> kLooks = {{
    {Theme::System, TextKey::LookSystem},
    {Theme::Light, TextKey::LookLight},
    {Theme::Dark, TextKey::LookDark},
}};

// `current` decides how many colours are pushed, five or four, and the pop at the end has to
// match, or ImGui's style stack is left unbalanced. An unselected tab pushes no ButtonActive, so
// while pressed it takes that colour from the style in force.
bool tab_button(const char* label, bool current) {
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 18.0f);
    if (current) {
        ImGui::PushStyleColor(ImGuiCol_Button, kAccent);
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, kAccent);
        ImGui::PushStyleColor(ImGuiCol_ButtonActive, kAccent);
        ImGui::PushStyleColor(ImGuiCol_Border, kAccent);
        ImGui::PushStyleColor(ImGuiCol_Text, kWhite);
    } else {
        ImGui::PushStyleColor(ImGuiCol_Button, kNoFill);
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, kNoFill);
        ImGui::PushStyleColor(ImGuiCol_Border, control_outline_color());
        ImGui::PushStyleColor(ImGuiCol_Text, body_text_color());
    }
    const bool clicked = ImGui::Button(label);
    ImGui::PopStyleColor(current ? 5 : 4);
    ImGui::PopStyleVar();
    return clicked;
}

// A button at `x`, centred in the row.
void place_in_row(float x, float row_top, float row_height) {
    // GetFrameHeight depends on the font and the frame padding in force, so both have to be pushed
    // before this call. A button 30 high in a row of 50 starts 10 below the row's top.
    ImGui::SetCursorPos(ImVec2(x, row_top + (row_height - ImGui::GetFrameHeight()) / 2.0f));
}

// The width of one line as the toolkit lays it out (rounded up).
float text_width(ImFont* font, std::string_view text) {
    const float size = font->FontSize * font->Scale * ImGui::GetIO().FontGlobalScale;
    return std::ceil(
        font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x);
}

// The spacing between neighbouring items, the gap after the product name and
// the padding inside the buttons: as usual, and as tight as they may get.
struct Spacing {
    float spacing;
    float gap;
    float padding;
};
// lay_out_top_bar blends between these two. At t = 0.5 the spacing is 7, the gap 16 and the
// padding 11.
constexpr Spacing kUsual{10.0f, 24.0f, 14.0f};
constexpr Spacing kTight{4.0f, 8.0f, 8.0f};

Spacing between(const Spacing& tight, const Spacing& usual, float t) {
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return {mix(tight.spacing, usual.spacing), mix(tight.gap, usual.gap),
            mix(tight.padding, usual.padding)};
}

float brand_width(const TopBarWidths& widths, BrandShown brand) {
    switch (brand) {
        case BrandShown::NameAndTagline:
            // Both share one horizontal span, so the wider one counts: a name of 120 and a tagline
            // of 180 take 180.
            return std::max(widths.name, widths.tagline);
        case BrandShown::Name:
            return widths.name;
        case BrandShown::Nothing:
            break;
    }
    return 0.0f;
}

// Places the pieces from `left`, the Settings button at `right`.
TopBarLayout place(const TopBarWidths& widths, BrandShown brand, const Spacing& spacing, float left,
                   float right) {
    TopBarLayout layout;
    layout.brand = brand;
    layout.padding = spacing.padding;
    float x = left;
    const float brand_w = brand_width(widths, brand);
    if (widths.icon > 0.0f) {
        layout.icon = {x, widths.icon};
        // The space after the icon is added only when a name follows; otherwise the gap below is
        // enough.
        x += widths.icon + (brand_w > 0.0f ? spacing.spacing : 0.0f);
    }
    layout.brand_span = {std::floor(x), brand_w};
    // With neither icon nor name, nothing stands before the tabs and they start right at `left`.
    x += brand_w + (x > left || brand_w > 0.0f ? spacing.gap : 0.0f);
    for (std::size_t i = 0; i < layout.tabs.size(); ++i) {
        x = std::floor(x);  // whole pixels keep the labels sharp
        layout.tabs[i] = {x, widths.tab_labels[i] + 2.0f * spacing.padding};
        x = layout.tabs[i].right() + spacing.spacing;
    }
    const float settings_w = widths.settings_label + 2.0f * spacing.padding;
    // Settings sits against `right`, but never further left than the end of the tabs. When the row
    // is too narrow it goes past `right` instead of covering a tab.
    layout.settings = {std::max(x, std::floor(right - settings_w)), settings_w};
    return layout;
}

// The width the pieces take with the Settings button right after the tabs.
float needed(const TopBarWidths& widths, BrandShown brand, const Spacing& spacing) {
    // With both edges at 0, right - settings_w is negative, so the max in place() picks the end of
    // the tabs. The right edge of Settings is then the whole width.
    return place(widths, brand, spacing, 0.0f, 0.0f).settings.right();
}

void heading(App& app, TextKey key) {
    styled_text(app.fonts, FontFamily::Body, kBodySize, body_text_color(), tr(app.lang, key));
}

void feedback_buttons_ui(App& app) {
    if (ImGui::Button(tr(app.lang, TextKey::FeedbackLike).data())) {
        open_feedback_mail(app.platform, true);
    }
    ImGui::SameLine();
    if (ImGui::Button(tr(app.lang, TextKey::FeedbackWrong).data())) {
        open_feedback_mail(app.platform, false);
    }
}

}  // namespace

// Each label has to be measured in the font and size it is drawn with, or the text won't fit the
// padding worked out for it. The tabs share kTabLabelSize with tab_buttons_ui for this; the
// Settings button is drawn in the font in force when top_bar_ui is called.
TopBarWidths measure_top_bar(const App& app) {
    TopBarWidths widths;
    widths.icon = app.icon_texture ? kTopBarIconSide : 0.0f;
    widths.name = text_width(app.fonts.get(FontFamily::Brand, kProductNameSize), kProductName);
    widths.tagline =
        text_width(app.fonts.get(FontFamily::Body, kSmallSize), tr(app.lang, TextKey::Tagline));
    ImFont* tab_font = app.fonts.get(FontFamily::Body, kTabLabelSize);
    for (std::size_t i = 0; i < kTabLabels.size(); ++i) {
        widths.tab_labels[i] = text_width(tab_font, tr(app.lang, kTabLabels[i]));
    }
    widths.settings_label =
        text_width(app.fonts.get(FontFamily::Body, kBodySize), tr(app.lang, TextKey::Settings));
    return widths;
}

TopBarLayout lay_out_top_bar(const TopBarWidths& widths, float left, float right) {
    const float available = right - left;
    // From the fullest to the barest: the first amount that fits with tight spacing wins, so the
    // spacing gives way before the tagline or the name does.
    for (const BrandShown brand :
         {BrandShown::NameAndTagline, BrandShown::Name, BrandShown::Nothing}) {
        const float tight = needed(widths, brand, kTight);
        if (tight > available) {
            continue;
        }
        const float usual = needed(widths, brand, kUsual);
        // Here tight <= available, and in the second branch usual > available, so the divisor is
        // above zero and t lies from 0 up to 1. With tight 600, usual 700 and 650 available, t is
        // 0.5.
        const float t = usual <= available ? 1.0f : (available - tight) / (usual - tight);
        return place(widths, brand, between(kTight, kUsual, t), left, right);
    }
    // Even the tabs and Settings alone are too wide, so they are placed as tightly as allowed.
    return place(widths, BrandShown::Nothing, kTight, left, right);
}

void tab_buttons_ui(App& app, const TopBarLayout& layout, float row_top, float row_height) {
    ImGui::PushFont(app.fonts.get(FontFamily::Body, kTabLabelSize));
    // The padding must be the one from the layout: the button's width is its label plus twice
    // this, which is what place() reserved.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        ImVec2(layout.padding, ImGui::GetStyle().FramePadding.y));
    for (int i = 0; i < kTabCount; ++i) {
        const auto tab = static_cast<Tab>(i);
        place_in_row(layout.tabs[static_cast<std::size_t>(i)].x, row_top, row_height);
        // The number keeps the buttons' IDs apart even if a translation gives two tabs the same
        // label.
        ImGui::PushID(i);
        if (tab_button(tr(app.lang, kTabLabels[static_cast<std::size_t>(i)]).data(),
                       app.tab == tab)) {
            app.tab = tab;
        }
        ImGui::PopID();
    }
    ImGui::PopStyleVar();
    ImGui::PopFont();
}

void top_bar_ui(App& app, Frame& frame, const TopBarLayout& layout, float row_top,
                float row_height) {
    const char* label = tr(app.lang, TextKey::Settings).data();
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        ImVec2(layout.padding, ImGui::GetStyle().FramePadding.y));
    place_in_row(layout.settings.x, row_top, row_height);
    ImGui::PushStyleColor(ImGuiCol_Text, body_text_color());
    // ImGui takes the ID from the part starting at ###, so the button stays the same one when its
    // label changes with the language.
    if (ImGui::Button(fmt::format("{}###settings", label).c_str())) {
        ImGui::OpenPopup("settings_menu");
    }
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
    // Read right after the button, since it refers to the last item. The pivot (1, 0) below puts
    // the menu's top right corner at this point, so it opens to the left.
    const ImVec2 below(ImGui::GetItemRectMax().x, ImGui::GetItemRectMax().y);
    ImGui::SetNextWindowPos(below, ImGuiCond_Appearing, ImVec2(1.0f, 0.0f));
    // Taller than the room under the button, the menu scrolls.
    const float room = ImGui::GetIO().DisplaySize.y - below.y - kMenuMargin;
    // In a window 720 high with the button ending at 52, the menu may be 660 high. The max keeps
    // the limit positive in a very low window.
    ImGui::SetNextWindowSizeConstraints(ImVec2(0.0f, 0.0f), ImVec2(FLT_MAX, std::max(1.0f, room)));
    if (ImGui::BeginPopup("settings_menu")) {
        settings_menu_ui(app, frame);
        ImGui::EndPopup();
    }
}

void settings_menu_ui(App& app, Frame& frame) {
    heading(app, TextKey::Language);
    for (int i = 0; i < kLangCount; ++i) {
        const auto lang = static_cast<Lang>(i);
        // RadioButton reports a click on the chosen entry too, so choosing the same language again
        // runs choose_language once more.
        if (ImGui::RadioButton(kLanguageNames[static_cast<std::size_t>(i)], app.lang == lang)) {
            choose_language(app, frame, lang);
        }
    }
    ImGui::Separator();
    heading(app, TextKey::Look);
    for (const auto& [theme, key] : kLooks) {
        ImGui::PushID(static_cast<int>(theme));
        if (ImGui::RadioButton(tr(app.lang, key).data(), app.theme == theme)) {
            choose_look(app, frame, theme);
        }
        ImGui::PopID();
    }
    ImGui::Separator();
    if (ImGui::Button(tr(app.lang, TextKey::KeyboardShortcuts).data())) {
        app.shortcuts_open = true;
    }
    ImGui::Separator();
    heading(app, TextKey::SendFeedback);
    feedback_buttons_ui(app);
    // The popup grows with its content, so the fixed width keeps this long sentence from
    // stretching the menu.
    styled_text_wrapped(app.fonts, FontFamily::Body, kSmallSize, body_text_color(),
                        tr(app.lang, TextKey::FeedbackNote), 320.0f);
    ImGui::Separator();
    if (ImGui::Button(tr(app.lang, TextKey::About).data())) {
        app.about_open = true;
    }
    if (ImGui::Button(tr(app.lang, TextKey::Licenses).data())) {
        app.licenses_open = true;
    }
}

void choose_language(App& app, Frame& frame, Lang lang) {
    // Set before apply_quick_wording, which gets its language only through `app`. Wording the user
    // has edited is kept in the old language and the sheet is left alone; the choice is saved
    // either way.
    app.lang = lang;
    if (!app.wording_edited) {
        apply_quick_wording(app);
        mark_sheet_changed(app, frame);
    }
    save_library(app, frame.now);
}

void choose_look(App& app, Frame& frame, Theme theme) {
    app.theme = theme;
    // Along with the new theme, the record of the applied look goes back to None, so the look
    // applied before no longer counts as current.
    app.dark_applied = AppliedLook::None;
    save_library(app, frame.now);
}

// The subject is encoded because a space or an "&" in it would break the link's query part. It
// stays English in all languages.
std::string feedback_mail_link(bool positive) {
    const std::string subject = fmt::format("{} feedback: {}", kProductVersion,
                                            positive ? "I like it" : "Something's wrong");
    return fmt::format("mailto:{}?subject={}", kFeedbackAddress, percent_encode(subject));
}

void open_feedback_mail(Platform& platform, bool positive) {
    platform.open_external(feedback_mail_link(positive));
}

}  // namespace zemlitra
