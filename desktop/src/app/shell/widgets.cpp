/*
 * Draws the small controls that other screens are built from: styled labels, input fields,
 * buttons, status lines, a spinner and a colour picker. They keep almost no state of their own;
 * the caller owns the text or colour, gets it changed in place and learns of it from the returned
 * bool. Styles, fonts and IDs are pushed and popped within one function, so ImGui's stacks are
 * level again on return. The one thing remembered between frames is the colour a picker began
 * with, kept in ImGui's window storage.
 */
#include "app/shell/widgets.hpp"

#include <imgui_stdlib.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/shell/fit.hpp"
#include "app/shell/theme.hpp"

namespace zemlitra {

namespace {

constexpr float kBadgeSide = 20.0f;
// The badge of 20 and 6 for the gap after it. notice_lead centres with this sum, so it has to
// follow a change of kBadgeSide.
constexpr float kBadgeAndGap = 26.0f;
constexpr float kNoticeSize = 16.0f;

void field_label(std::string_view label) {
    ImGui::PushStyleColor(ImGuiCol_Text, body_text_color());
    ImGui::TextUnformatted(label.data(), label.data() + label.size());
    ImGui::PopStyleColor();
}

// `c` is the centre and the radius 10 is half of kBadgeSide, so a new badge size needs new numbers
// here. The marks are drawn after the disc because the draw list paints in the order of the calls.
void draw_badge(ImDrawList& draw, ImVec2 c, ImU32 fill, bool ok) {
    const ImU32 white = IM_COL32_WHITE;
    draw.AddCircleFilled(c, 10.0f, fill, 32);
    if (ok) {
        const ImVec2 check[] = {ImVec2(c.x - 4.5f, c.y + 0.5f), ImVec2(c.x - 1.2f, c.y + 3.8f),
                                ImVec2(c.x + 4.8f, c.y - 3.6f)};
        draw.AddPolyline(check, 3, white, ImDrawFlags_None, 2.2f);
    } else {
        draw.AddLine(ImVec2(c.x, c.y - 5.0f), ImVec2(c.x, c.y + 1.5f), white, 2.4f);
        draw.AddCircleFilled(ImVec2(c.x, c.y + 5.0f), 1.4f, white, 12);
    }
}

ImVec4 color_vec(Rgb color) {
    return ImVec4(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1.0f);
}

std::uint8_t channel_byte(float value) {
    // Clamped first, because a value outside 0 to 1 would not fit a byte. Rounding instead of
    // cutting off lets a byte that was divided by 255 come back unchanged.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// One int in the form 0xRRGGBB, since ImGui's storage holds ints but not colours. Red 229, green
// 149 and blue 48 give 0xE59530, and unpacked() takes it apart again.
int packed(Rgb color) {
    return (color.r << 16) | (color.g << 8) | color.b;
}

Rgb unpacked(int value) {
    return Rgb{static_cast<std::uint8_t>((value >> 16) & 0xFF),
               static_cast<std::uint8_t>((value >> 8) & 0xFF),
               static_cast<std::uint8_t>(value & 0xFF)};
}

// The colour being picked and, under it, the one it began with, which a
// click brings back.
bool picker_side_preview(Rgb& color, Rgb original, std::string_view current_label,
                         std::string_view original_label) {
    constexpr ImGuiColorEditFlags kFlags = ImGuiColorEditFlags_NoAlpha |
                                           ImGuiColorEditFlags_NoTooltip |
                                           ImGuiColorEditFlags_NoDragDrop;
    const float square = ImGui::GetFrameHeight();
    const ImVec2 size(square * 3.0f, square * 2.0f);
    ImGui::BeginGroup();
    ImGui::TextUnformatted(current_label.data(), current_label.data() + current_label.size());
    ImGui::ColorButton("##current", color_vec(color), kFlags, size);
    ImGui::TextUnformatted(original_label.data(), original_label.data() + original_label.size());
    const bool back = ImGui::ColorButton("##original", color_vec(original), kFlags, size);
    ImGui::EndGroup();
    // Only the lower swatch acts on a click; the upper one just shows the colour.
    if (back) {
        color = original;
    }
    return back;
}

}  // namespace

void styled_text(const Fonts& fonts, FontFamily family, float size, const ImVec4& color,
                 std::string_view text) {
    ImGui::PushFont(fonts.get(family, size));
    ImGui::PushStyleColor(ImGuiCol_Text, color);
    // Passing both ends means the text needs no closing NUL, and a "%" in it is not taken for a
    // format.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
    ImGui::PopFont();
}

void styled_text_wrapped(const Fonts& fonts, FontFamily family, float size, const ImVec4& color,
                         std::string_view text, float width) {
    ImGui::PushFont(fonts.get(family, size));
    ImGui::PushStyleColor(ImGuiCol_Text, color);
    text_wrapped(text, width);
    ImGui::PopStyleColor();
    ImGui::PopFont();
}

void styled_text_centred(const Fonts& fonts, FontFamily family, float size, const ImVec4& color,
                         std::string_view text) {
    ImFont* font = fonts.get(family, size);
    const float left = ImGui::GetCursorPosX();
    const float room = ImGui::GetContentRegionAvail().x;
    const auto width = [&](std::string_view line) {
        return font->CalcTextSizeA(size, FLT_MAX, 0.0f, line.data(), line.data() + line.size()).x;
    };
    // The lines are views into `text`, so nothing is copied. The width of at least 1 keeps the
    // wrapping from being given a region of zero or less.
    const std::vector<std::string_view> lines =
        width(text) <= room ? std::vector<std::string_view>{text}
                            : wrapped_lines(*font, size, text, std::max(1.0f, room));
    // The lines of one text stand as close as wrapped lines do.
    const ImVec2 spacing = ImGui::GetStyle().ItemSpacing;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A space left at the end of a wrapped line would count in its width and push the line off
        // centre.
        const std::string_view line = without_trailing_spaces(lines[i]);
        ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing,
                            ImVec2(spacing.x, i + 1 < lines.size() ? 0.0f : spacing.y));
        // A line of 200 in a room of 300 starts 50 in. The max keeps a line that is still too wide
        // at the left edge.
        ImGui::SetCursorPosX(left + std::max(0.0f, (room - width(line)) / 2.0f));
        styled_text(fonts, family, size, color, line);
        ImGui::PopStyleVar();
    }
}

std::string* field_text(std::string& text) {
    // The same string is cleaned and handed on, so ImGui's std::string inputs edit the caller's
    // text in place.
    std::erase(text, '\0');
    return &text;
}

bool text_field(std::string_view label, std::string& text, std::string_view hint) {
    // The ID comes from the string's address, which lets all fields use the same "##field". The
    // string must therefore stay at one address while it is edited, or the field loses its focus.
    ImGui::PushID(&text);
    field_label(label);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(8.0f, 6.0f));
    // A tiny negative width tells ImGui to stretch the item to the right edge of the region.
    ImGui::SetNextItemWidth(-FLT_MIN);
    const std::string shown = hint_within(hint, ImGui::GetContentRegionAvail().x);
    const bool changed = ImGui::InputTextWithHint("##field", shown.c_str(), field_text(text));
    ImGui::PopStyleVar();
    ImGui::PopID();
    return changed;
}

bool text_area(std::string_view label, std::string& text) {
    ImGui::PushID(&text);
    field_label(label);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(8.0f, 6.0f));
    const float height = ImGui::GetTextLineHeight() * 3.0f + 12.0f;
    const bool changed =
        ImGui::InputTextMultiline("##area", field_text(text), ImVec2(-FLT_MIN, height));
    ImGui::PopStyleVar();
    ImGui::PopID();
    return changed;
}

bool primary_button(std::string_view label) {
    ImGui::PushStyleColor(ImGuiCol_Button, kAccent);
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, rgb(0xE59530));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, rgb(0xC07014));
    ImGui::PushStyleColor(ImGuiCol_Text, kWhite);
    // Button needs a C string, and a view may lack the closing NUL, so the label is copied.
    const bool clicked = ImGui::Button(std::string(label).c_str());
    ImGui::PopStyleColor(4);
    return clicked;
}

float notice_lead(float available_width, float text_width) {
    // With 400 available and a text of 101.3, the lead is (400 - 127.3) / 2 = 136.35, which the
    // next line rounds to 136.34375. A text that is too wide gets 0 and starts at the left edge.
    const float lead = std::max(0.0f, (available_width - (text_width + kBadgeAndGap)) / 2.0f);
    return std::round(lead * 32.0f) / 32.0f;
}

void notice_frame_ui(const Fonts& fonts, std::string_view text, const ImVec4& color, bool ok) {
    // Must be the font and size that status_badge_row_ui draws with, or the line is centred by the
    // wrong width.
    ImFont* font = fonts.get(FontFamily::Body, kNoticeSize);
    ImGui::PushFont(font);
    const float text_width = ImGui::CalcTextSize(text.data(), text.data() + text.size()).x;
    ImGui::PopFont();
    const float lead = notice_lead(ImGui::GetContentRegionAvail().x, text_width);
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + lead);
    status_badge_row_ui(fonts, text, color, ok);
}

void status_badge_row_ui(const Fonts& fonts, std::string_view text, const ImVec4& color, bool ok) {
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    // Drawing on the draw list takes up no room in the layout. The Dummy reserves the badge's
    // place, so the corner is read before it moves the cursor.
    ImGui::Dummy(ImVec2(kBadgeSide, kBadgeSide));
    draw_badge(*ImGui::GetWindowDrawList(),
               ImVec2(corner.x + kBadgeSide / 2.0f, corner.y + kBadgeSide / 2.0f),
               ImGui::ColorConvertFloat4ToU32(color), ok);
    ImGui::SameLine();
    styled_text_wrapped(fonts, FontFamily::Body, kNoticeSize, color, text);
}

void spinner(float diameter, double now) {
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    ImGui::Dummy(ImVec2(diameter, diameter));
    // The stroke is 3 wide and reaches 1.5 beyond the radius, so the 2 taken off keep it inside
    // the reserved square.
    const float radius = diameter / 2.0f - 2.0f;
    const ImVec2 centre(corner.x + diameter / 2.0f, corner.y + diameter / 2.0f);
    // Six radians a second, about one turn in 1.05 seconds. The remainder is taken in double, so
    // the turning stays smooth when `now` has grown large.
    const float start = static_cast<float>(std::fmod(now * 6.0, 2.0 * M_PI));
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    draw.PathArcTo(centre, radius, start, start + 4.2f, 24);
    draw.PathStroke(ImGui::ColorConvertFloat4ToU32(kAccent), ImDrawFlags_None, 3.0f);
}

bool link_label(std::string_view text) {
    ImGui::PushStyleColor(ImGuiCol_Text, kAccent);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
    if (ImGui::IsItemHovered()) {
        ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
        const ImVec2 min = ImGui::GetItemRectMin();
        const ImVec2 max = ImGui::GetItemRectMax();
        ImGui::GetWindowDrawList()->AddLine(ImVec2(min.x, max.y), max,
                                            ImGui::ColorConvertFloat4ToU32(kAccent));
    }
    // Still refers to the text, as drawing the underline adds no item. It is true when the mouse
    // button goes down, not when it is released.
    return ImGui::IsItemClicked();
}

bool color_edit(const char* id, Rgb& color, std::string_view current_label,
                std::string_view original_label) {
    ImGui::PushID(id);
    // Kept with the swatch's window: the picker is a window of its own.
    ImGuiStorage& storage = *ImGui::GetStateStorage();
    const ImGuiID original_id = ImGui::GetID("original");
    if (ImGui::ColorButton("##swatch", color_vec(color), ImGuiColorEditFlags_NoAlpha)) {
        // Stored only at the click that opens the picker, so later changes to `color` leave the
        // starting colour alone.
        storage.SetInt(original_id, packed(color));
        ImGui::OpenPopup("picker");
    }
    const Rgb original = unpacked(storage.GetInt(original_id));
    // These two must be read while the swatch is still the last item; they place both the edge and
    // the picker below it.
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    ImGui::GetWindowDrawList()->AddRect(ImVec2(min.x - 1.0f, min.y - 1.0f),
                                        ImVec2(max.x + 1.0f, max.y + 1.0f),
                                        ImGui::ColorConvertFloat4ToU32(swatch_edge_color()),
                                        ImGui::GetStyle().FrameRounding, ImDrawFlags_None, 1.5f);
    ImGui::SetNextWindowPos(ImVec2(min.x - 1.0f, max.y + ImGui::GetStyle().ItemSpacing.y),
                            ImGuiCond_Appearing);
    bool changed = false;
    if (ImGui::BeginPopup("picker")) {
        float values[3] = {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f};
        ImGui::SetNextItemWidth(ImGui::GetFrameHeight() * 12.0f);
        if (ImGui::ColorPicker3("##picker", values,
                                ImGuiColorEditFlags_NoSidePreview | ImGuiColorEditFlags_NoLabel |
                                    ImGuiColorEditFlags_NoOptions | ImGuiColorEditFlags_DisplayRGB |
                                    ImGuiColorEditFlags_DisplayHSV |
                                    ImGuiColorEditFlags_DisplayHex)) {
            color = Rgb{channel_byte(values[0]), channel_byte(values[1]), channel_byte(values[2])};
            changed = true;
        }
        ImGui::SameLine();
        // |= draws the preview whatever `changed` holds; with || it would vanish in the frames
        // where the picker changed the colour.
        changed |= picker_side_preview(color, original, current_label, original_label);
        ImGui::EndPopup();
    }
    ImGui::PopID();
    return changed;
}

bool close_button() {
    // The mark is also the ID, so several of these in one window need an ID pushed around each.
    return ImGui::SmallButton(kCloseMark);
}

}  // namespace zemlitra
