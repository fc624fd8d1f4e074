#pragma once

// The tab buttons and the Settings menu of the top bar, and how the bar's
// row is shared out.

#include <array>
#include <string>

#include "app/app.hpp"

namespace zemlitra {

inline constexpr float kTopBarIconSide = 38.0f;
inline constexpr float kProductNameSize = 26.0f;

// How much of the product name the bar shows.
enum class BrandShown { NameAndTagline, Name, Nothing };

// The widths of the bar's pieces in the current fonts.
struct TopBarWidths {
    float icon = 0.0f;  // none without the product picture
    float name = 0.0f;
    float tagline = 0.0f;
    std::array<float, kTabCount> tab_labels{};
    float settings_label = 0.0f;
};

struct TopBarSpan {
    float x = 0.0f;
    float width = 0.0f;
    float right() const { return x + width; }
};

// Where each piece of the bar goes, in the window's coordinates.
struct TopBarLayout {
    BrandShown brand = BrandShown::NameAndTagline;
    float padding = 0.0f;  // left and right inside the tab and Settings buttons
    TopBarSpan icon;
    TopBarSpan brand_span;
    std::array<TopBarSpan, kTabCount> tabs;
    TopBarSpan settings;
};

TopBarWidths measure_top_bar(const App& app);

// Lays the row out between `left` and `right`. When the pieces do not fit
// with the usual spacing, the spacing shrinks first, then the tagline and
// then the product name give way, so that nothing overlaps or leaves the row.
TopBarLayout lay_out_top_bar(const TopBarWidths& widths, float left, float right);

// The five tab buttons, centred in the bar's row.
void tab_buttons_ui(App& app, const TopBarLayout& layout, float row_top, float row_height);

// The Settings menu button at the right end of the row, and its menu.
void top_bar_ui(App& app, Frame& frame, const TopBarLayout& layout, float row_top,
                float row_height);

void settings_menu_ui(App& app, Frame& frame);

// The effects of the menu's language and look entries.
void choose_language(App& app, Frame& frame, Lang lang);
void choose_look(App& app, Frame& frame, Theme theme);

// "mailto:" link with the English subject of the positive or negative button.
std::string feedback_mail_link(bool positive);
void open_feedback_mail(Platform& platform, bool positive);

}  // namespace zemlitra
