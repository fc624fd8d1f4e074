#pragma once

// The tab buttons and the Settings menu of the top bar.

#include <string>

#include "app/app.hpp"

namespace zemlitra {

// The five tab buttons, centred in the bar's row.
void tab_buttons_ui(App& app, float row_top, float row_height);

// The Settings menu button at the right end of the row, and its menu.
void top_bar_ui(App& app, Frame& frame, float row_top, float row_height);

void settings_menu_ui(App& app, Frame& frame);

// The effects of the menu's language and look entries.
void choose_language(App& app, Frame& frame, Lang lang);
void choose_look(App& app, Frame& frame, Theme theme);

// "mailto:" link with the English subject of the positive or negative button.
std::string feedback_mail_link(bool positive);
void open_feedback_mail(Platform& platform, bool positive);

}  // namespace zemlitra
