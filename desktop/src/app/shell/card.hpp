#pragma once

// What the Make, My codes and Batch panels share: rounded cards, colours
// chosen by look and the buttons of the delete windows.

#include <imgui.h>

#include "app/shell/texts.hpp"
#include "app/shell/theme.hpp"
#include "app/shell/widgets.hpp"
#include "zemlitra/model.hpp"

namespace zemlitra {

inline ImU32 rgb_u32(Rgb color) {
    return IM_COL32(color.r, color.g, color.b, 255);
}

// Green of a code that scans, and the heading colour of the panels.
inline ImVec4 ok_text_color() {
    return look_color(0x5CD08F, 0x1F8A4C);
}

// The inner margin of a card on every side.
inline constexpr float kCardMargin = 16.0f;

// A card `width` wide (0: the whole available width) with a fill, a 1-point
// outline, inner margins of kCardMargin and a corner radius of `rounding`, from its
// construction to its destruction. Items inside end at its inner right edge.
class Card {
  public:
    explicit Card(float width = 0.0f, float rounding = 16.0f);
    ~Card();
    Card(const Card&) = delete;
    Card& operator=(const Card&) = delete;

  private:
    ImVec2 start_;
    float width_;
    float rounding_;
    ImVec4 saved_content_;
    ImVec4 saved_work_;
};

// The accent "Delete" and the plain "Cancel" of a delete window. True when
// the window is done: on Cancel, or on Delete when `remove` removed.
template <class Remove>
bool delete_buttons_ui(Lang lang, Remove remove) {
    bool done = false;
    if (primary_button(tr(lang, TextKey::Delete))) {
        done = remove();
    }
    ImGui::SameLine();
    if (ImGui::Button(tr(lang, TextKey::Cancel).data())) {
        done = true;
    }
    return done;
}

}  // namespace zemlitra
