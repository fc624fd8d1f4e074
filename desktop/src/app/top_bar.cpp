/*
 * Draws the tab buttons and the Settings menu and carries out the menu's choices. The drawing
 * functions read the current tab, language and look from App, and a click writes the new choice
 * back there. The About, Licenses and shortcuts buttons just raise flags in App, which the frame
 * update turns into windows. Choosing a language or a look also saves the library, so callers need
 * not.
 */
#include "app/top_bar.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "app/product.hpp"
#include "app/tabs.hpp"
#include "app/texts.hpp"
#include "app/theme.hpp"
#include "app/widgets.hpp"
#include "zemlitra/field_rules.hpp"

namespace zemlitra {

namespace {

constexpr float kTabLabelSize = 16.0f;
const ImVec4 kNoFill = rgb(0, 0.0f);

constexpr std::array<TextKey, kTabCount> kTabLabels = {
    TextKey::TabMake, TextKey::TabPrint, TextKey::TabBatch, TextKey::TabScan, TextKey::TabMyCodes};

// Indexed by Lang, and not translated, so that speakers find their own language whatever the
// current one is. The French name is split in two literals because a hex escape takes in all hex
// digits that follow, and the "a" of "ais" is one.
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

// Draws a rounded button, filled when it is the current tab and outlined otherwise. The current
// one overrides five colours and the others four, so a colour added to either branch must also
// change the count popped below.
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

void centre_in_row(float row_top, float row_height) {
    // A row at 10 that is 50 high, with a frame height of 30, puts the button at 10 + (50 - 30) /
    // 2 = 20.
    ImGui::SetCursorPosY(row_top + (row_height - ImGui::GetFrameHeight()) / 2.0f);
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

void tab_buttons_ui(App& app, float row_top, float row_height) {
    // Pushed before the loop because the frame height that centre_in_row reads follows the current
    // font.
    ImGui::PushFont(app.fonts.get(FontFamily::Body, kTabLabelSize));
    for (int i = 0; i < kTabCount; ++i) {
        const auto tab = static_cast<Tab>(i);
        if (i > 0) {
            ImGui::SameLine();
        }
        centre_in_row(row_top, row_height);
        ImGui::PushID(i);
        if (tab_button(tr(app.lang, kTabLabels[static_cast<std::size_t>(i)]).data(),
                       app.tab == tab)) {
            app.tab = tab;
        }
        ImGui::PopID();
    }
    ImGui::PopFont();
}

void top_bar_ui(App& app, Frame& frame, float row_top, float row_height) {
    const char* label = tr(app.lang, TextKey::Settings).data();
    const float width = ImGui::CalcTextSize(label).x + 2.0f * ImGui::GetStyle().FramePadding.x;
    // Right-aligns the button: with a right edge at 800 and a width of 100 it starts at 700. The
    // maximum keeps it from starting left of the cursor in a narrow window.
    ImGui::SameLine(std::max(ImGui::GetCursorPosX(), ImGui::GetWindowContentRegionMax().x - width));
    centre_in_row(row_top, row_height);
    ImGui::PushStyleColor(ImGuiCol_Text, body_text_color());
    // ImGui takes the id from the part after "###", so the button stays the same item when its
    // label changes language.
    if (ImGui::Button(fmt::format("{}###settings", label).c_str())) {
        ImGui::OpenPopup("settings_menu");
    }
    ImGui::PopStyleColor();
    const ImVec2 below(ImGui::GetItemRectMax().x, ImGui::GetItemRectMax().y);
    // The pivot (1, 0) hangs the menu's top right corner from the button's bottom right corner, so
    // it grows leftwards into the window.
    ImGui::SetNextWindowPos(below, ImGuiCond_Appearing, ImVec2(1.0f, 0.0f));
    if (ImGui::BeginPopup("settings_menu")) {
        settings_menu_ui(app, frame);
        ImGui::EndPopup();
    }
}

void settings_menu_ui(App& app, Frame& frame) {
    heading(app, TextKey::Language);
    for (int i = 0; i < kLangCount; ++i) {
        const auto lang = static_cast<Lang>(i);
        if (ImGui::RadioButton(kLanguageNames[static_cast<std::size_t>(i)], app.lang == lang)) {
            choose_language(app, frame, lang);
        }
    }
    ImGui::Separator();
    heading(app, TextKey::Look);
    for (const auto& [theme, key] : kLooks) {
        // Keeps the ids apart even if two looks have the same label in some language.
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
    // Without a wrap position the long note would stretch the popup, which sizes itself to its
    // contents.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 320.0f);
    styled_text(app.fonts, FontFamily::Body, kSmallSize, body_text_color(),
                tr(app.lang, TextKey::FeedbackNote));
    ImGui::PopTextWrapPos();
    ImGui::Separator();
    if (ImGui::Button(tr(app.lang, TextKey::About).data())) {
        app.about_open = true;
    }
    if (ImGui::Button(tr(app.lang, TextKey::Licenses).data())) {
        app.licenses_open = true;
    }
}

void choose_language(App& app, Frame& frame, Lang lang) {
    app.lang = lang;
    // Replaces the quick wording only while it has not been edited. The time stamp makes the print
    // preview wait for the settle time before it is rebuilt.
    if (!app.wording_edited) {
        apply_quick_wording(app);
        app.sheet_dirty = true;
        app.sheet_changed_at = frame.now;
    }
    save_library(app, frame.now);
}

void choose_look(App& app, Frame& frame, Theme theme) {
    app.theme = theme;
    // None equals neither Light nor Dark, so appearance_step applies the theme again on its next
    // run.
    app.dark_applied = AppliedLook::None;
    save_library(app, frame.now);
}

std::string feedback_mail_link(bool positive) {
    // The subject holds spaces, which a link can't carry as they are, so it is percent-encoded
    // before it is joined to the address.
    const std::string subject = fmt::format("{} feedback: {}", kProductVersion,
                                            positive ? "I like it" : "Something's wrong");
    return fmt::format("mailto:{}?subject={}", kFeedbackAddress, percent_encode(subject));
}

void open_feedback_mail(Platform& platform, bool positive) {
    platform.open_external(feedback_mail_link(positive));
}

}  // namespace zemlitra
