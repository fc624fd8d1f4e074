#pragma once

// The program's look: a dark and a light palette over the toolkit's own,
// with wider spacing and rounder controls.

#include <imgui.h>

namespace zemlitra {

// True while the dark palette is in force; written only by apply_theme.
bool dark_mode();

// Applies the dark (true) or light look to the current context's style.
void apply_theme(bool dark);

// Spacing, the palette of the current look and corner radii.
void apply_app_style(ImGuiStyle& style);

inline ImVec4 rgb(unsigned hex, float alpha = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f,
            static_cast<float>((hex >> 8) & 0xFF) / 255.0f, static_cast<float>(hex & 0xFF) / 255.0f,
            alpha};
}

inline const ImVec4 kAccent = rgb(0xD9821A);
inline const ImVec4 kWhite = rgb(0xFFFFFF);

// The first colour in the dark look, the second in the light one.
inline ImVec4 look_color(unsigned dark, unsigned light) {
    return rgb(dark_mode() ? dark : light);
}

// Colours chosen by the current look.
ImVec4 body_text_color();
ImVec4 warning_text_color();
ImVec4 page_fill_color();
ImVec4 bar_fill_color();
ImVec4 control_outline_color();
ImVec4 shortcut_key_fill_color();
// The edge around a colour swatch, seen on the cards of both looks.
ImVec4 swatch_edge_color();

}  // namespace zemlitra
