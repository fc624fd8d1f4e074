// Brand kits: a style and a logo kept under a name, applied in one click.

#include <fmt/format.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <string>

#include "app/make/make.hpp"
#include "app/shell/card.hpp"
#include "app/shell/fit.hpp"
#include "app/shell/theme.hpp"
#include "app/shell/widgets.hpp"
#include "app/tabs.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace {

// Lists the saved kits, draws the row that saves the current design as one, and holds the steps
// that apply, store and remove a kit. While the list is drawn a click only records an index:
// brand_kits_ui applies the clicked kit once the whole list and the save row are done, and a
// deletion waits in app.delete_kit_index until delete_chosen_kit is called. Kits are known by
// their position in app.kits, so both of those steps check the index against the size first.
constexpr float kKitSwatchSide = 22.0f;
constexpr float kKitNameMinWidth = 150.0f;
constexpr float kKitNameFieldWidth = 130.0f;

// The Dummy takes a full frame's height so that the name button after it lines up; the circles are
// painted over that space. With a frame height of 30, lead is 4 and the centre lies 4 + 11 = 15
// below the corner.
void kit_swatch(const BrandKit& kit) {
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    const float lead = (ImGui::GetFrameHeight() - kKitSwatchSide) / 2.0f;
    ImGui::Dummy(ImVec2(kKitSwatchSide, ImGui::GetFrameHeight()));
    const ImVec2 centre(corner.x + kKitSwatchSide / 2.0f, corner.y + lead + kKitSwatchSide / 2.0f);
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    // A style without a background colour gets a white disc, so the foreground dot still has
    // something to stand on.
    draw.AddCircleFilled(centre, kKitSwatchSide / 2.0f,
                         rgb_u32(kit.style.bg.value_or(Rgb{0xFF, 0xFF, 0xFF})), 32);
    draw.AddCircleFilled(centre, 6.0f, rgb_u32(kit.style.fg), 24);
}

// A button showing any text as it is: "##" in a kit's name is no ID here.
// At most `max_width` wide; a longer text ends in an ellipsis.
bool text_button(std::string_view text, float min_width, float max_width) {
    const ImVec2 padding = ImGui::GetStyle().FramePadding;
    // The `false` makes ImGui measure the text past a "##" as well, to match what is painted
    // below.
    const ImVec2 extent = ImGui::CalcTextSize(text.data(), text.data() + text.size(), false);
    // The upper limit is applied last and wins: with a minimum of 150 and only 120 available, the
    // button is 120 wide.
    const ImVec2 size(std::min(std::max(min_width, extent.x + 2.0f * padding.x), max_width),
                      extent.y + 2.0f * padding.y);
    // The button itself shows no label, and its ID is the same on each call, so the caller must
    // push an ID of its own around it.
    const bool clicked = ImGui::Button("##kit", size);
    const ImVec2 at(ImGui::GetItemRectMin().x + padding.x, ImGui::GetItemRectMin().y + padding.y);
    const float right = ImGui::GetItemRectMax().x - padding.x;
    ImGui::RenderTextEllipsis(ImGui::GetWindowDrawList(), at, ImVec2(right, at.y + extent.y), right,
                              right, text.data(), text.data() + text.size(), &extent);
    return clicked;
}

// The hover text of a kit's "×".
void brand_kit_entry_closure(Lang lang) {
    ImGui::BeginTooltip();
    text_wrapped(tr(lang, TextKey::Delete), ImGui::GetFontSize() * 35.0f);
    ImGui::EndTooltip();
}

void brand_kit_list_ui(const BrandKit& kit, std::size_t index, Lang lang,
                       std::optional<std::size_t>& clicked,
                       std::optional<std::size_t>& delete_kit_index) {
    // Each row uses the same widget IDs; the index keeps the clicks of different kits apart.
    ImGui::PushID(static_cast<int>(index));
    kit_swatch(kit);
    ImGui::SameLine();
    // The name button is drawn first, so the room for the close button and the gap before it has
    // to be set aside beforehand.
    const float close_width = ImGui::CalcTextSize(kCloseMark).x +
                              2.0f * ImGui::GetStyle().FramePadding.x +
                              ImGui::GetStyle().ItemSpacing.x;
    if (text_button(kit.name, kKitNameMinWidth, ImGui::GetContentRegionAvail().x - close_width)) {
        clicked = index;
    }
    ImGui::SameLine();
    if (close_button()) {
        delete_kit_index = index;
    }
    // Asks about the item drawn last, so this must directly follow the close button.
    if (ImGui::IsItemHovered()) {
        brand_kit_entry_closure(lang);
    }
    ImGui::PopID();
}

bool enter_pressed() {
    return ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter)) ||
           ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter));
}

// The label, the field and the button on one line while they fit it.
void save_kit_ui(Lang lang, App& app, double now) {
    const std::string_view label = tr(lang, TextKey::KitName);
    const char* button = tr(lang, TextKey::SaveAsKit).data();
    WrapRow row;
    // The label is measured in the bold font it is drawn with; another font would give the row a
    // wrong width to wrap by.
    ImGui::PushFont(app.fonts.get(FontFamily::Bold, kBodySize));
    row.next(ImGui::CalcTextSize(label.data(), label.data() + label.size()).x);
    ImGui::PopFont();
    ImGui::AlignTextToFramePadding();
    styled_text(app.fonts, FontFamily::Bold, kBodySize, body_text_color(), label);
    row.next(kKitNameFieldWidth);
    ImGui::SetNextItemWidth(kKitNameFieldWidth);
    ImGui::InputTextWithHint("##kit_name", label.data(), &app.kit_name);
    // Leaving the field by Tab or a click elsewhere also deactivates it, so the Enter key is
    // checked too and only Enter saves.
    const bool entered = ImGui::IsItemDeactivated() && enter_pressed();
    row.next(button_width(button));
    // The button must stay on the left of `||`: the other way round, it would not be drawn in the
    // frame where Enter was pressed.
    if (ImGui::Button(button) || entered) {
        save_kit(app, now);
    }
}

}  // namespace

void brand_kits_ui(App& app, double now) {
    std::optional<std::size_t> clicked;
    if (app.kits.empty()) {
        text_wrapped(tr(app.lang, TextKey::KitHint));
    } else {
        for (std::size_t i = 0; i < app.kits.size(); ++i) {
            brand_kit_list_ui(app.kits[i], i, app.lang, clicked, app.delete_kit_index);
        }
    }
    save_kit_ui(app.lang, app, now);
    // Saving replaces a kit in place or appends one, so the recorded index still names the clicked
    // kit here.
    if (clicked) {
        apply_kit(app, *clicked);
    }
}

void apply_kit(App& app, std::size_t index) {
    if (index >= app.kits.size()) {
        return;
    }
    const BrandKit& kit = app.kits[index];
    // Only the style and logo change; the payload and name of the design stay. A kit without a
    // logo takes the design's logo away.
    app.design.style = kit.style;
    app.design.logo_png = kit.logo_png;
}

void save_kit(App& app, double now) {
    std::string name(trim(app.kit_name));
    // A name of nothing but spaces counts as empty. With two kits stored, the made-up name ends in
    // 3.
    if (name.empty()) {
        name = fmt::format("{} {}", tr(app.lang, TextKey::BrandKit), app.kits.size() + 1);
    }
    BrandKit kit{name, app.design.style, app.design.logo_png};
    // Names are compared exactly, case included. Saving under a stored name overwrites that kit
    // and keeps its place in the list.
    const auto same = std::find_if(app.kits.begin(), app.kits.end(),
                                   [&](const BrandKit& k) { return k.name == name; });
    if (same != app.kits.end()) {
        *same = std::move(kit);
    } else {
        app.kits.push_back(std::move(kit));
    }
    app.kit_name.clear();
    if (!save_library(app, now)) {
        app.show_toast(std::string(tr(app.lang, TextKey::Saved)), ToastKind::Success, now);
    }
}

// Returns false when no kit is chosen or the index is past the end. The index is left set after a
// removal, and the library is not written here.
bool delete_chosen_kit(App& app) {
    if (!app.delete_kit_index || *app.delete_kit_index >= app.kits.size()) {
        return false;
    }
    app.kits.erase(app.kits.begin() + static_cast<std::ptrdiff_t>(*app.delete_kit_index));
    return true;
}

}  // namespace zemlitra
