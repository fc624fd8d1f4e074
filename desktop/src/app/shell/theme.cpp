/*
 * Builds the toolkit's style for a dark or a light look. The current look is one flag that the
 * colour functions read through look_color, so colours fetched after a switch follow it while
 * values copied earlier do not. apply_theme sets the flag, resets the style to the toolkit's stock
 * look and then lays the program's spacing, palette and radii over it.
 */
#include "app/shell/theme.hpp"

#include "app/shell/hover_outline.hpp"

namespace zemlitra {

namespace {

bool DARK_MODE = false;

// Moves from a to b by t: 0.9 towards 0.4 at 0.2 gives 0.8. The result is opaque whatever the
// inputs' alpha.
ImVec4 blend(ImVec4 a, ImVec4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, 1.0f};
}

void apply_spacing(ImGuiStyle& style) {
    style.ItemSpacing = ImVec2(10.0f, 8.0f);
    style.ItemInnerSpacing = ImVec2(10.0f, 8.0f);
    style.FramePadding = ImVec2(14.0f, 7.5f);  // a 15-point label gives 30 high
    style.WindowPadding = ImVec2(14.0f, 14.0f);
    style.FrameBorderSize = 1.0f;
    style.PopupBorderSize = 1.0f;
}

void apply_radii(ImGuiStyle& style) {
    style.FrameRounding = 10.0f;
    style.ChildRounding = 10.0f;
    style.GrabRounding = 10.0f;
    style.WindowRounding = 10.0f;
}

// The toolkit's own blue and yellow accents (grips, separators, tabs,
// scroll bars, tables, drop targets) in the palette's colours.
void apply_toolkit_accents(ImVec4* colors, ImVec4 outline, ImVec4 control, ImVec4 selection) {
    colors[ImGuiCol_SeparatorHovered] = kAccent;
    colors[ImGuiCol_SeparatorActive] = kAccent;
    colors[ImGuiCol_ResizeGrip] = outline;
    colors[ImGuiCol_ResizeGripHovered] = kAccent;
    colors[ImGuiCol_ResizeGripActive] = kAccent;
    colors[ImGuiCol_Tab] = control;
    colors[ImGuiCol_TabHovered] = selection;
    colors[ImGuiCol_TabActive] = selection;
    colors[ImGuiCol_TabUnfocused] = control;
    colors[ImGuiCol_TabUnfocusedActive] = selection;
    colors[ImGuiCol_ScrollbarGrab] = outline;
    colors[ImGuiCol_ScrollbarGrabHovered] = kAccent;
    colors[ImGuiCol_ScrollbarGrabActive] = kAccent;
    colors[ImGuiCol_TableHeaderBg] = control;
    colors[ImGuiCol_TableBorderStrong] = outline;
    colors[ImGuiCol_TableBorderLight] = outline;
    colors[ImGuiCol_PlotLinesHovered] = kAccent;
    colors[ImGuiCol_PlotHistogramHovered] = kAccent;
    colors[ImGuiCol_DragDropTarget] = kAccent;
}

void apply_palette(ImGuiStyle& style) {
    ImVec4* colors = style.Colors;
    const ImVec4 text = body_text_color();
    const ImVec4 window = bar_fill_color();
    const ImVec4 input = look_color(0x1F1C2E, 0xFDF8EE);
    const ImVec4 control = look_color(0x342F48, 0xF5EFE3);
    const ImVec4 selection = look_color(0x6B4712, 0xFDE0B0);
    const ImVec4 outline = control_outline_color();
    colors[ImGuiCol_Text] = text;
    colors[ImGuiCol_WindowBg] = window;
    // Fully transparent, so a child window shows the fill of the window around it.
    colors[ImGuiCol_ChildBg] = rgb(0, 0.0f);
    colors[ImGuiCol_PopupBg] = window;
    colors[ImGuiCol_MenuBarBg] = window;
    colors[ImGuiCol_TitleBg] = window;
    colors[ImGuiCol_TitleBgActive] = window;
    colors[ImGuiCol_TitleBgCollapsed] = window;
    colors[ImGuiCol_Border] = outline;
    // A hovered control keeps its fill; the hover outline marks it.
    colors[ImGuiCol_FrameBg] = input;
    colors[ImGuiCol_FrameBgHovered] = input;
    colors[ImGuiCol_FrameBgActive] = blend(input, kAccent, 0.2f);
    colors[ImGuiCol_Button] = control;
    colors[ImGuiCol_ButtonHovered] = control;
    // A press mixes in 45 percent of the accent; as the hovered fill equals the resting one, this
    // is the button's only change of fill.
    colors[ImGuiCol_ButtonActive] = blend(control, kAccent, 0.45f);
    colors[ImGuiCol_Header] = selection;
    colors[ImGuiCol_HeaderHovered] = blend(selection, kAccent, 0.25f);
    colors[ImGuiCol_HeaderActive] = blend(selection, kAccent, 0.45f);
    colors[ImGuiCol_TextSelectedBg] = selection;
    colors[ImGuiCol_CheckMark] = text;
    colors[ImGuiCol_SliderGrab] = kAccent;
    colors[ImGuiCol_SliderGrabActive] = kAccent;
    colors[ImGuiCol_ScrollbarBg] = rgb(0, 0.0f);
    colors[ImGuiCol_Separator] = outline;
    colors[ImGuiCol_PlotHistogram] = kAccent;
    colors[ImGuiCol_NavHighlight] = kAccent;
    // Entries set neither here nor in that function keep the stock colours loaded by apply_theme.
    apply_toolkit_accents(colors, outline, control, selection);
}

}  // namespace

bool dark_mode() {
    return DARK_MODE;
}

void apply_theme(bool dark) {
    // Needs a current context. Repeated calls on a switch of look are harmless, since the hook is
    // installed once.
    install_hover_outline(*ImGui::GetCurrentContext());
    // Must precede apply_app_style, whose colours are picked by this flag; set later, the style
    // would get the palette of the previous look.
    DARK_MODE = dark;
    ImGuiStyle& style = ImGui::GetStyle();
    // Starts from default values, so nothing set for the previous look, or changed in the style
    // since, carries over.
    style = ImGuiStyle();
    if (dark) {
        ImGui::StyleColorsDark(&style);
    } else {
        ImGui::StyleColorsLight(&style);
    }
    apply_app_style(style);
}

// Works on any style passed in, but takes the look from the last apply_theme and leaves untouched
// what its three steps do not set.
void apply_app_style(ImGuiStyle& style) {
    apply_spacing(style);
    apply_palette(style);
    apply_radii(style);
}

ImVec4 body_text_color() {
    return look_color(0xECE8FF, 0x2B2160);
}
ImVec4 warning_text_color() {
    return look_color(0xF5A65B, 0xB45309);
}
ImVec4 page_fill_color() {
    return look_color(0x1C192A, 0xFFFAF0);
}
ImVec4 bar_fill_color() {
    return look_color(0x272338, 0xFFFFFF);
}
ImVec4 control_outline_color() {
    return look_color(0x4A4366, 0xE3D0AC);
}
// The text colour contrasts with the fills of either look; an alpha of 0.6 softens it to an edge.
ImVec4 swatch_edge_color() {
    ImVec4 edge = body_text_color();
    edge.w = 0.6f;
    return edge;
}
ImVec4 shortcut_key_fill_color() {
    return look_color(0x38324E, 0xFBF1DC);
}

}  // namespace zemlitra
