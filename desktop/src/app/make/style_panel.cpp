// The style card of the Make tab: colours, dots, eyes, margin, presets and
// the logo.

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "app/make/export.hpp"
#include "app/make/make.hpp"
#include "app/shell/card.hpp"
#include "app/shell/fit.hpp"
#include "app/shell/widgets.hpp"
#include "app/tabs.hpp"
#include "file_io.hpp"
#include "log.hpp"
#include "zemlitra/picture.hpp"

namespace zemlitra {

namespace {

constexpr float kSwatchSide = 26.0f;
constexpr Rgb kWhiteRgb{0xFF, 0xFF, 0xFF};

void heading(const App& app, TextKey key, float size) {
    styled_text(app.fonts, FontFamily::Brand, size, body_text_color(), tr(app.lang, key));
}

void color_button(const App& app, const char* id, Rgb& color) {
    color_edit(id, color, tr(app.lang, TextKey::ColorCurrent),
               tr(app.lang, TextKey::ColorOriginal));
}

// An empty `style.bg` is what transparent means; there is no separate flag. The colour button
// needs a colour to edit, so it is shown only while there is one.
void transparent_bg_ui(App& app) {
    Style& style = app.design.style;
    if (style.bg) {
        color_button(app, "##bg", *style.bg);
        ImGui::SameLine();
    }
    // The checkbox needs a bool to write to, so it gets a copy, and set_transparent carries a
    // click back into the style.
    bool transparent = !style.bg;
    if (ImGui::Checkbox(tr(app.lang, TextKey::Transparent).data(), &transparent)) {
        set_transparent(style, transparent);
    }
}

void dot_shape_ui(App& app) {
    constexpr std::array<std::pair<DotShape, TextKey>, 3> kShapes = {{
        {DotShape::Square, TextKey::DotsSquare},
        {DotShape::Rounded, TextKey::DotsRounded},
        {DotShape::Circle, TextKey::DotsCircles},
    }};
    for (std::size_t i = 0; i < kShapes.size(); ++i) {
        if (i > 0) {
            ImGui::SameLine();
        }
        const auto [shape, key] = kShapes[i];
        const char* label = tr(app.lang, key).data();
        // The width is given explicitly because a Selectable of width 0 stretches over the rest of
        // the row and would leave no room for the shapes after it.
        const ImVec2 size(ImGui::CalcTextSize(label).x, 0.0f);
        if (ImGui::Selectable(label, app.design.style.dots == shape, 0, size)) {
            app.design.style.dots = shape;
        }
    }
}

// The value stands beside the slider, where its knob never covers it.
void margin_slider_ui(Style& style) {
    // The clamp applies to the value shown. A stored margin outside the range stays as it is until
    // the slider is moved.
    int margin =
        static_cast<int>(std::clamp<std::uint32_t>(style.quiet_zone, kMinMargin, kMaxMargin));
    const float gap = ImGui::GetStyle().ItemInnerSpacing.x;
    // Room is kept for the largest value rather than the current one, so the slider does not
    // change its width while it is dragged.
    const float value_width = ImGui::CalcTextSize(std::to_string(kMaxMargin).c_str()).x;
    // ImGui reads a width of 0 as the default and a negative one as a distance from the right
    // edge, so a very narrow column is held at 1.
    ImGui::SetNextItemWidth(std::max(1.0f, ImGui::GetContentRegionAvail().x - value_width - gap));
    // The empty format hides the number ImGui would draw on the slider. AlwaysClamp also holds
    // values typed in with Ctrl+click to the range.
    if (ImGui::SliderInt("##margin", &margin, kMinMargin, kMaxMargin, "",
                         ImGuiSliderFlags_AlwaysClamp)) {
        style.quiet_zone = static_cast<std::uint32_t>(std::clamp(margin, kMinMargin, kMaxMargin));
    }
    ImGui::SameLine(0.0f, gap);
    ImGui::TextUnformatted(std::to_string(margin).c_str());
}

// Starts a row and leaves the cursor in its second column, so the caller draws the control right
// after the call. The text is lowered to line up with framed controls.
void grid_label(const App& app, TextKey key) {
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(tr(app.lang, key).data());
    ImGui::TableNextColumn();
}

void colors_and_shape_ui(App& app) {
    constexpr ImGuiTableFlags kFlags = ImGuiTableFlags_SizingFixedFit | ImGuiTableFlags_NoPadOuterX;
    // EndTable may be called only when BeginTable returned true, hence the early return.
    if (!ImGui::BeginTable("##style_grid", 2, kFlags)) {
        return;
    }
    // The label column is as wide as the longest label in the current language. A row added with
    // grid_label should have its key in this list too, or its label may be cut off.
    float label_width = 0.0f;
    for (const TextKey key :
         {TextKey::CodeColor, TextKey::Background, TextKey::Dots, TextKey::Margin}) {
        label_width = std::max(label_width, ImGui::CalcTextSize(tr(app.lang, key).data()).x);
    }
    ImGui::TableSetupColumn("label", ImGuiTableColumnFlags_WidthFixed, label_width);
    ImGui::TableSetupColumn("control", ImGuiTableColumnFlags_WidthStretch);
    Style& style = app.design.style;
    grid_label(app, TextKey::CodeColor);
    color_button(app, "##fg", style.fg);
    grid_label(app, TextKey::Background);
    transparent_bg_ui(app);
    grid_label(app, TextKey::Dots);
    dot_shape_ui(app);
    // The checkbox carries its own text, so its row leaves the label column empty and it stands
    // beneath the dot shapes.
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::TableNextColumn();
    wrapped_checkbox(tr(app.lang, TextKey::RoundedCorners).data(), &style.round_corners);
    grid_label(app, TextKey::Margin);
    margin_slider_ui(style);
    ImGui::EndTable();
}

void color_presets_ui(App& app) {
    for (std::size_t i = 0; i < kColorPresets.size(); ++i) {
        if (i > 0) {
            ImGui::SameLine();
        }
        const ColorPreset& preset = kColorPresets[i];
        // All the buttons share the name "##preset"; the index on the ID stack is what tells them
        // apart.
        ImGui::PushID(static_cast<int>(i));
        // Read before the button moves the cursor on. The button only takes clicks, and the
        // circles are then painted over its square: the background with a radius of 13, its edge,
        // and the code colour with a radius of 7.
        const ImVec2 corner = ImGui::GetCursorScreenPos();
        if (ImGui::InvisibleButton("##preset", ImVec2(kSwatchSide, kSwatchSide))) {
            apply_preset(app.design.style, preset);
        }
        ImGui::PopID();
        const ImVec2 centre(corner.x + kSwatchSide / 2.0f, corner.y + kSwatchSide / 2.0f);
        ImDrawList& draw = *ImGui::GetWindowDrawList();
        draw.AddCircleFilled(centre, kSwatchSide / 2.0f, rgb_u32(preset.bg), 32);
        draw.AddCircle(centre, kSwatchSide / 2.0f,
                       ImGui::ColorConvertFloat4ToU32(swatch_edge_color()), 32, 1.5f);
        draw.AddCircleFilled(centre, 7.0f, rgb_u32(preset.fg), 24);
    }
}

void logo_section_ui(App& app, double now) {
    const char* label = tr(app.lang, TextKey::LogoInMiddle).data();
    const char* add = tr(app.lang, TextKey::AddLogo).data();
    const char* remove = tr(app.lang, TextKey::Remove).data();
    WrapRow row;
    // The row is told the width of each item before that item is drawn, so the order of these
    // calls matters.
    row.next(ImGui::CalcTextSize(label).x);
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(label);
    row.next(button_width(add));
    if (ImGui::Button(add)) {
        add_logo(app, now);
    }
    // Tested after the add button has been handled, so Remove appears in the same frame in which a
    // logo was added.
    if (app.design.logo_png) {
        row.next(button_width(remove));
        if (ImGui::Button(remove)) {
            app.design.logo_png.reset();
        }
    }
}

// A separator over the card's inner width only.
void separator_line() {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float right = at.x + ImGui::GetContentRegionAvail().x;
    ImGui::GetWindowDrawList()->AddLine(at, ImVec2(right, at.y),
                                        ImGui::GetColorU32(ImGuiCol_Separator), 1.0f);
    // A line on the draw list takes no space, so this moves the cursor below it.
    ImGui::Dummy(ImVec2(0.0f, 1.0f));
}

}  // namespace

const std::array<ColorPreset, 6> kColorPresets = {{
    {{0x1B, 0x16, 0x3A}, {0xFF, 0xFF, 0xFF}},
    {{0x00, 0x00, 0x00}, {0xFF, 0xFF, 0xFF}},
    {{0x8A, 0x3C, 0x00}, {0xFF, 0xF6, 0xE3}},
    {{0x0B, 0x4F, 0x3A}, {0xF0, 0xFB, 0xF4}},
    {{0x5A, 0x1D, 0x8A}, {0xFA, 0xF5, 0xFF}},
    {{0x0D, 0x3B, 0x66}, {0xF2, 0xF8, 0xFF}},
}};

// Always sets a background, so choosing a preset also ends transparency. Dots, margin and corners
// stay as they are.
void apply_preset(Style& style, const ColorPreset& preset) {
    style.fg = preset.fg;
    style.bg = preset.bg;
}

// The former background is not remembered: switching transparency on and off again gives white,
// whatever the colour was before.
void set_transparent(Style& style, bool transparent) {
    style.bg = transparent ? std::nullopt : std::optional<Rgb>(kWhiteRgb);
}

void style_section_ui(App& app, double now) {
    heading(app, TextKey::Style, 19.0f);
    colors_and_shape_ui(app);
    ImGui::Dummy(ImVec2(0.0f, 4.0f));
    logo_section_ui(app, now);
    color_presets_ui(app);
    ImGui::Dummy(ImVec2(0.0f, 8.0f));
    separator_line();
    heading(app, TextKey::BrandKit, 17.0f);
    brand_kits_ui(app, now);
}

void add_logo(App& app, double now) {
    const auto path = app.platform.open_file(FileFilter{"Image", {"png", "jpg", "jpeg"}});
    // Without a chosen file the present logo stays and no message appears.
    if (!path) {
        return;
    }
    const auto bytes = read_user_file(*path, kMaxPictureFileBytes, log::Target::App);
    // A failed read is passed on as an empty span, so reporting a bad picture is left to
    // set_logo_from_bytes alone.
    set_logo_from_bytes(app, bytes ? file_bytes(*bytes) : std::span<const std::uint8_t>(), now);
}

// The logo is replaced only once the new one has been prepared. On failure the old one stays, a
// toast tells the user, and the result is false.
bool set_logo_from_bytes(App& app, std::span<const std::uint8_t> bytes, double now) {
    auto logo = prepare_logo_png(bytes);
    if (!logo) {
        app.show_toast(std::string(tr(app.lang, TextKey::BadPicture)), ToastKind::Warning, now);
        return false;
    }
    app.design.logo_png = std::move(*logo);
    return true;
}

}  // namespace zemlitra
