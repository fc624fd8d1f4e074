/*
 * Draws a rounded card behind content whose height is known only once it is drawn. The constructor
 * narrows the window's content area and opens a group on the upper draw channel; the destructor
 * closes the group, measures it and paints the frame on the lower channel. Both must run in the
 * same ImGui window.
 */
#include "app/shell/card.hpp"

#include <imgui_internal.h>

namespace zemlitra {

namespace {

ImVec4 card_fill() {
    return look_color(0x272338, 0xFFFFFF);
}
ImVec4 card_outline() {
    return look_color(0x3D3756, 0xF0E4CC);
}

ImVec4 as_vec4(const ImRect& rect) {
    return {rect.Min.x, rect.Min.y, rect.Max.x, rect.Max.y};
}
ImRect as_rect(const ImVec4& v) {
    return {v.x, v.y, v.z, v.w};
}

}  // namespace

Card::Card(float width, float rounding) : rounding_(rounding) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    start_ = window->DC.CursorPos;
    width_ = width > 0.0f ? width : ImGui::GetContentRegionAvail().x;
    saved_content_ = as_vec4(window->ContentRegionRect);
    saved_work_ = as_vec4(window->WorkRect);
    const float inner_right = start_.x + width_ - kCardMargin;
    // ImGui wraps text and ends full-width items at these edges, so both move in to keep the right
    // margin free.
    window->ContentRegionRect.Max.x = inner_right;
    window->WorkRect.Max.x = inner_right;
    // A draw list cannot be split twice at once, so cards in one window must not be nested.
    window->DrawList->ChannelsSplit(2);
    window->DrawList->ChannelsSetCurrent(1);
    ImGui::SetCursorScreenPos(ImVec2(start_.x + kCardMargin, start_.y + kCardMargin));
    ImGui::BeginGroup();
}

Card::~Card() {
    ImGui::EndGroup();
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    // Refers to the group just ended, so no other item may come between.
    const float bottom = ImGui::GetItemRectMax().y + kCardMargin;
    window->ContentRegionRect = as_rect(saved_content_);
    window->WorkRect = as_rect(saved_work_);
    const ImVec2 end(start_.x + width_, bottom);
    ImDrawList& draw = *window->DrawList;
    draw.ChannelsSetCurrent(0);
    draw.AddRectFilled(start_, end, ImGui::ColorConvertFloat4ToU32(card_fill()), rounding_);
    draw.AddRect(start_, end, ImGui::ColorConvertFloat4ToU32(card_outline()), rounding_,
                 ImDrawFlags_None, 1.0f);
    draw.ChannelsMerge();
    // The cursor returns to the card's corner and a Dummy claims its full size, so the next item
    // starts below the frame, not at the end of the content.
    ImGui::SetCursorScreenPos(start_);
    ImGui::Dummy(ImVec2(width_, bottom - start_.y));
}

}  // namespace zemlitra
