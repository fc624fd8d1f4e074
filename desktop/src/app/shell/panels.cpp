/*
 * Draws the fixed regions of the main window: splash, bars, left and central panels, toast and
 * drop hint. Bar heights are computed anew from the fonts whenever they are needed, and the body
 * panels take the space between the bars, so the regions agree without stored layout state. The
 * splash, bars and body panels open through begin_panel, fill themselves only if it reports them
 * open, and then end the window. side_panel returns its right edge, which has the meaning
 * central_panel expects for its left argument.
 */
#include "app/shell/panels.hpp"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

#include "app/shell/fit.hpp"
#include "app/shell/product.hpp"
#include "app/shell/texts.hpp"
#include "app/shell/theme.hpp"
#include "app/shell/top_bar.hpp"
#include "app/shell/widgets.hpp"

namespace zemlitra {

namespace {

// NoDecoration already includes the no-scrollbar bit, which is why the panel flags can be made by
// clearing that one bit. NoBringToFrontOnFocus keeps a clicked bar from rising above other
// windows.
constexpr ImGuiWindowFlags kBarFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus;
// The panels of the tabs show a scroll bar when their content is taller.
constexpr ImGuiWindowFlags kPanelFlags = kBarFlags & ~ImGuiWindowFlags_NoScrollbar;

constexpr float kRowMinHeight = 30.0f;
const ImVec2 kToastPadding(18.0f, 10.0f);
// The least room left between a toast and the window's sides.
constexpr float kToastMargin = 12.0f;

// The drawn height of one line, found without pushing the font.
float line_height(ImFont* font) {
    return font->FontSize * ImGui::GetIO().FontGlobalScale;
}

float name_height(const Fonts& fonts) {
    return line_height(fonts.get(FontFamily::Brand, kProductNameSize));
}

float tagline_height(const Fonts& fonts) {
    return name_height(fonts) + line_height(fonts.get(FontFamily::Body, kSmallSize));
}

// Counts the tagline even when the bar is too narrow to show it, so the bar's height does not jump
// as the window's width changes.
float top_row_height(const Fonts& fonts) {
    return std::max(kTopBarIconSide, tagline_height(fonts));
}

// The two tens are the vertical margins that top_panel_frame_ui passes to begin_panel; change them
// together or the row no longer fits its bar.
float top_bar_height(const Fonts& fonts) {
    return 10.0f + top_row_height(fonts) + 10.0f;
}

float bottom_bar_height() {
    return 6.0f + std::max(kRowMinHeight, ImGui::GetTextLineHeight()) + 6.0f;
}

// A borderless window over the rectangle, filled and with inner margins.
bool begin_panel(const char* id, ImVec2 pos, ImVec2 size, const ImVec4& fill, ImVec2 margins,
                 ImGuiWindowFlags flags = kBarFlags) {
    ImGui::SetNextWindowPos(pos);
    ImGui::SetNextWindowSize(size);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, fill);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, margins);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    const bool open = ImGui::Begin(id, nullptr, flags);
    // The toolkit has taken these values over by the time Begin returns, so they are popped at
    // once and do not leak into child windows or popups opened by the panel's content. The caller
    // still owes an End, whatever is returned.
    ImGui::PopStyleVar(3);
    ImGui::PopStyleColor();
    return open;
}

void centered_text(const Fonts& fonts, FontFamily family, float size, const ImVec4& color,
                   const char* text) {
    // CalcTextSize measures in the font in force, so the font that styled_text will draw with is
    // pushed for the measurement.
    ImGui::PushFont(fonts.get(family, size));
    const float width = ImGui::CalcTextSize(text).x;
    ImGui::PopFont();
    // A text 160 wide in a window 400 wide starts at 120; one wider than the window starts at 0
    // instead of being cut at the left.
    ImGui::SetCursorPosX(std::max(0.0f, (ImGui::GetWindowWidth() - width) / 2.0f));
    styled_text(fonts, family, size, color, text);
}

void loading_ui(App& app, Frame& frame) {
    const float window_width = ImGui::GetWindowWidth();
    // Leaves 28 percent of the free height above the content, for example 168 of 600.
    ImGui::Dummy(ImVec2(0.0f, ImGui::GetContentRegionAvail().y * 0.28f));
    if (app.icon_texture) {
        ImGui::SetCursorPosX((window_width - 128.0f) / 2.0f);
        ImGui::Image(app.icon_texture->id(), ImVec2(128.0f, 128.0f));
    }
    ImGui::Dummy(ImVec2(0.0f, 12.0f));
    centered_text(app.fonts, FontFamily::Brand, 40.0f, kAccent, kProductName);
    // data() drops the view's length, so the translated text has to end in a NUL.
    centered_text(app.fonts, FontFamily::Body, 16.0f, body_text_color(),
                  tr(app.lang, TextKey::GettingReady).data());
    ImGui::Dummy(ImVec2(0.0f, 8.0f));
    ImGui::SetCursorPosX((window_width - 22.0f) / 2.0f);
    spinner(22.0f, frame.now);
}

// The product name with the tagline below it, or the name alone centred in
// the row when the bar is short of room.
void tagline_ui(App& app, BrandShown shown, float x, float row_top, float row_height) {
    if (shown == BrandShown::Nothing) {
        return;
    }
    const bool tagline = shown == BrandShown::NameAndTagline;
    const float height = tagline ? tagline_height(app.fonts) : name_height(app.fonts);
    // Centres the block in the row: a block 40 high in a row 48 high starts 4 below the row's top.
    ImGui::SetCursorPos(ImVec2(x, row_top + (row_height - height) / 2.0f));
    ImGui::BeginGroup();
    // With the usual item spacing the two lines would stand further apart than tagline_height
    // assumes, and the block would sit too low.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0.0f, 0.0f));
    styled_text(app.fonts, FontFamily::Brand, kProductNameSize, kAccent, kProductName);
    if (tagline) {
        styled_text(app.fonts, FontFamily::Body, kSmallSize, body_text_color(),
                    tr(app.lang, TextKey::Tagline));
    }
    ImGui::PopStyleVar();
    ImGui::EndGroup();
}

void top_panel_ui(App& app, Frame& frame) {
    const float row_top = ImGui::GetCursorPosY();
    const float row_height = top_row_height(app.fonts);
    // Both limits are window coordinates inside the margins, the same system SetCursorPos uses.
    // The layout is settled before anything is drawn, because the brand, the tabs and the right
    // part compete for one width.
    const TopBarLayout layout = lay_out_top_bar(measure_top_bar(app), ImGui::GetCursorPosX(),
                                                ImGui::GetWindowContentRegionMax().x);
    if (app.icon_texture) {
        ImGui::SetCursorPos(ImVec2(layout.icon.x, row_top + (row_height - kTopBarIconSide) / 2.0f));
        ImGui::Image(app.icon_texture->id(), ImVec2(kTopBarIconSide, kTopBarIconSide));
    }
    tagline_ui(app, layout.brand, layout.brand_span.x, row_top, row_height);
    tab_buttons_ui(app, layout, row_top, row_height);
    top_bar_ui(app, frame, layout, row_top, row_height);
}

void bottom_panel_ui(App& app) {
    const float row_top = ImGui::GetCursorPosY();
    // Centres the line in the row: text 20 high in a row of 30 is moved down by 5.
    const float lead =
        (std::max(kRowMinHeight, ImGui::GetTextLineHeight()) - ImGui::GetTextLineHeight()) / 2.0f;
    ImGui::SetCursorPosY(row_top + lead);
    const std::string_view promises = tr(app.lang, TextKey::Promises);
    // Taken before the text is drawn, because drawing moves the cursor to the next line.
    const float promises_end =
        ImGui::GetCursorPosX() +
        ImGui::CalcTextSize(promises.data(), promises.data() + promises.size()).x;
    styled_text(app.fonts, FontFamily::Body, kBodySize, body_text_color(), promises);
    // footer_notice_ui: the maker's notice at the right end, left out when
    // the window is too narrow for both (the About window names the maker).
    const float notice_x =
        ImGui::GetWindowContentRegionMax().x - ImGui::CalcTextSize(kMakerNotice).x;
    // With the content's right edge at 800 and a notice 200 wide, the notice starts at 600; at a
    // spacing of 10 it is shown while the promises end at 590 or before.
    if (notice_x >= promises_end + ImGui::GetStyle().ItemSpacing.x) {
        ImGui::SameLine(notice_x);
        styled_text(app.fonts, FontFamily::Body, kBodySize, body_text_color(), kMakerNotice);
    }
}

ImVec2 display_size() {
    return ImGui::GetIO().DisplaySize;
}

// The area between the top and the bottom bar.
float body_top(const App& app) {
    return top_bar_height(app.fonts);
}
float body_bottom() {
    return display_size().y - bottom_bar_height();
}

// The toast's text, wrapped so that the toast and the close button of a
// sticky notice stay inside the window however narrow it is.
void toast_label_ui(App& app, const Toast& toast, float screen_width) {
    const bool sticky = toast.expires_at == kStickyToast;
    const ImGuiStyle& style = ImGui::GetStyle();
    // The close button's width is worked out in advance, since the wrap width must be known before
    // the button is drawn: the mark, its padding on both sides and the gap after the text.
    const float button = sticky ? ImGui::CalcTextSize(kCloseMark).x + 2.0f * style.FramePadding.x +
                                      style.ItemSpacing.x
                                : 0.0f;
    // On a screen 400 wide this leaves 400 - 2 * (12 + 18) = 340 for a plain toast, less the
    // button for a sticky one.
    const float room = screen_width - 2.0f * (kToastMargin + kToastPadding.x) - button;
    ImGui::PushFont(app.fonts.get(FontFamily::Body, kBodySize));
    const float text = ImGui::CalcTextSize(toast.text.c_str()).x;
    ImGui::PopFont();
    const ImVec4 color =
        toast.kind == ToastKind::Warning ? warning_text_color() : body_text_color();
    // A text 120 wide with 340 of room wraps at 120, so the toast shrinks to it; a longer one
    // wraps at the room. The floor of 1 keeps the wrap width positive on a tiny window.
    styled_text_wrapped(app.fonts, FontFamily::Body, kBodySize, color, toast.text,
                        std::max(1.0f, std::min(text, room)));
    if (sticky) {
        ImGui::SameLine();
        if (close_button()) {
            // This destroys the object that the toast reference points to, here and in
            // toast_area_ui, so neither may read it afterwards.
            app.toast.reset();
        }
    }
}

// A panel scrolled past the end of content that just got shorter keeps its
// position within it only from the next frame on: that frame is asked for
// at once.
void keep_scroll_within_content(Frame& frame) {
    const ImGuiWindow& window = *ImGui::GetCurrentWindow();
    // The distance the cursor covered, so this must run after the panel's body and before End.
    // Both positions contain the scroll offset, which cancels out.
    const float content = window.DC.CursorMaxPos.y - window.DC.CursorStartPos.y;
    const float most = content + 2.0f * window.WindowPadding.y - window.InnerRect.GetHeight();
    // With content 500, padding 14 and an inner height of 400 the furthest scroll is 128, so a
    // position of 200 asks for a frame. The extra pixel keeps rounding from asking again and
    // again.
    if (window.Scroll.y > std::max(0.0f, most) + 1.0f) {
        frame.request_repaint();
    }
}

}  // namespace

void loading_frame_ui(App& app, Frame& frame) {
    if (begin_panel("##splash", ImVec2(0, 0), display_size(), page_fill_color(),
                    ImVec2(18.0f, 18.0f))) {
        loading_ui(app, frame);
    }
    // The toolkit wants an End for every Begin, even one that returned false, so it stands outside
    // the condition.
    ImGui::End();
}

void top_panel_frame_ui(App& app, Frame& frame) {
    if (begin_panel("##top", ImVec2(0, 0), ImVec2(display_size().x, top_bar_height(app.fonts)),
                    bar_fill_color(), ImVec2(18.0f, 10.0f))) {
        top_panel_ui(app, frame);
    }
    ImGui::End();
}

void bottom_panel_frame_ui(App& app) {
    const float height = bottom_bar_height();
    if (begin_panel("##bottom", ImVec2(0, display_size().y - height),
                    ImVec2(display_size().x, height), page_fill_color(), ImVec2(18.0f, 6.0f))) {
        bottom_panel_ui(app);
    }
    ImGui::End();
}

float side_panel(const char* id, float width, App& app, Frame& frame, void (*body)(App&, Frame&)) {
    const float top = body_top(app);
    // The given width excludes the margins: 260 gives an outer width of 288, which is also the
    // right edge because the panel starts at 0.
    const float outer = width + 2.0f * 14.0f;
    if (begin_panel(id, ImVec2(0, top), ImVec2(outer, std::max(0.0f, body_bottom() - top)),
                    page_fill_color(), ImVec2(14.0f, 14.0f), kPanelFlags)) {
        body(app, frame);
        keep_scroll_within_content(frame);
    }
    ImGui::End();
    return outer;
}

void central_panel(const char* id, float left, App& app, Frame& frame, void (*body)(App&, Frame&)) {
    const float top = body_top(app);
    const ImVec2 pos(left, top);
    // Both sizes are held at zero when the side panel or the two bars use up the window.
    const ImVec2 size(std::max(0.0f, display_size().x - left), std::max(0.0f, body_bottom() - top));
    if (begin_panel(id, pos, size, page_fill_color(), ImVec2(18.0f, 18.0f), kPanelFlags)) {
        body(app, frame);
        keep_scroll_within_content(frame);
    }
    ImGui::End();
}

void drop_overlay_ui(App& app) {
    constexpr float kInset = 16.0f;
    constexpr float kRounding = 24.0f;
    constexpr float kSize = 22.0f;
    // The foreground list is rendered above all windows, so the overlay needs no window of its
    // own.
    ImDrawList& draw = *ImGui::GetForegroundDrawList();
    const ImVec2 screen = display_size();
    draw.AddRectFilled(ImVec2(0, 0), screen, IM_COL32(0, 0, 0, 140));
    draw.AddRect(ImVec2(kInset, kInset), ImVec2(screen.x - kInset, screen.y - kInset),
                 ImGui::ColorConvertFloat4ToU32(kAccent), kRounding, ImDrawFlags_None, 3.0f);
    // The hint on as many centred lines as the outline's width needs.
    const ImFont& font = *app.fonts.get(FontFamily::Brand, kSize);
    // Keeps the text clear of the rounded corners as well as the inset: 800 wide leaves 800 - 2 *
    // (16 + 24) = 720.
    const float room = std::max(1.0f, screen.x - 2.0f * (kInset + kRounding));
    const std::vector<std::string_view> lines =
        wrapped_lines(font, kSize, tr(app.lang, TextKey::DropHint), room);
    // Two lines on a screen 600 high start at (600 - 44) / 2 = 278.
    float y = (screen.y - kSize * static_cast<float>(lines.size())) / 2.0f;
    for (std::string_view line : lines) {
        // Spaces left at a wrap would count in the width and push the visible words off centre.
        line = without_trailing_spaces(line);
        const float width =
            font.CalcTextSizeA(kSize, FLT_MAX, 0.0f, line.data(), line.data() + line.size()).x;
        draw.AddText(&font, kSize, ImVec2((screen.x - width) / 2.0f, y), IM_COL32_WHITE,
                     line.data(), line.data() + line.size());
        y += kSize;
    }
}

void toast_area_ui(App& app, Frame& frame) {
    // The caller must make sure that a toast is set; it is dereferenced without a test.
    const Toast& toast = *app.toast;
    const ImVec2 screen = display_size();
    // The pivot puts the middle of the toast's bottom edge 48 above the window's bottom, so a
    // taller toast grows upwards.
    ImGui::SetNextWindowPos(ImVec2(screen.x / 2.0f, screen.y - 48.0f), ImGuiCond_Always,
                            ImVec2(0.5f, 1.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, kToastPadding);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 14.0f);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImGui::GetStyleColorVec4(ImGuiCol_PopupBg));
    // The window sizes itself to the wrapped text. NoFocusOnAppearing and NoNav keep a toast that
    // pops up from taking the keyboard away from the control in use.
    constexpr ImGuiWindowFlags flags =
        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
        ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
        ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoMove;
    if (ImGui::Begin("##toast", nullptr, flags)) {
        if (ImGui::IsWindowAppearing()) {
            frame.request_repaint();  // the first frame only measures it
        }
        toast_label_ui(app, toast, screen.x);
    }
    ImGui::End();
    ImGui::PopStyleColor();
    ImGui::PopStyleVar(2);
}

}  // namespace zemlitra
