/*
 * Draws single controls in an ImGui window without a display and reads the outline back from the
 * vertices of the draw data. Each control is drawn twice: first with the mouse outside the window,
 * to learn its rectangle, then with the mouse at the centre of that rectangle. The box around all
 * vertices in the accent colour must then match the rectangle. The theme test reuses the same
 * window class only to have a context whose style it can read.
 */
#include "app/shell/hover_outline.hpp"

#include <gtest/gtest.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "app/shell/theme.hpp"
#include "app/shell/widgets.hpp"

namespace zemlitra {
namespace {

// One window of the toolkit's controls in a context of its own, with the
// program's look.
class ControlWindow {
  public:
    // A new context becomes the current one only if there is none yet, and the ImGui calls below
    // act on the current one. So only one ControlWindow may be alive at a time.
    ControlWindow() : context_(ImGui::CreateContext()) {
        ImGuiIO& io = ImGui::GetIO();
        // Without a file name ImGui neither reads nor writes window settings, so no run affects
        // the next.
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(800.0f, 600.0f);
        io.Fonts->AddFontDefault();
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        // The atlas must be built before the first NewFrame. Asking for its pixels builds it; the
        // pixels themselves are not used.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        apply_theme(true);
    }
    ~ControlWindow() { ImGui::DestroyContext(context_); }
    // The destructor destroys the context, so a copy would destroy it a second time.
    ControlWindow(const ControlWindow&) = delete;
    ControlWindow& operator=(const ControlWindow&) = delete;

    // Draws the control with the mouse at `mouse`; returns the control's rectangle.
    ImRect frame(const std::function<void()>& control, ImVec2 mouse) {
        ImGuiIO& io = ImGui::GetIO();
        io.DeltaTime = 1.0f / 60.0f;
        // The mouse position has to be set before NewFrame, which works out the hovered window
        // from it. It looks among the windows of the frame before, so a control can only be found
        // hovered from the second frame on.
        io.MousePos = mouse;
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(20.0f, 20.0f));
        ImGui::SetNextWindowSize(ImVec2(500.0f, 400.0f));
        ImGui::Begin("controls", nullptr, ImGuiWindowFlags_NoDecoration);
        ImGui::SetCursorPos(ImVec2(40.0f, 60.0f));
        control();
        // ImGui reports the rectangle of the last item submitted, so it is read right after the
        // control and before End.
        const ImRect rect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
        ImGui::End();
        ImGui::Render();
        return rect;
    }

    // The box around everything drawn in the accent colour, if anything is.
    static std::optional<ImRect> accent_box() {
        // The draw data is valid from Render until the next NewFrame, so this is called after
        // frame(). Colours are compared exactly, alpha included: a faded accent does not count.
        const ImU32 accent = ImGui::ColorConvertFloat4ToU32(kAccent);
        std::optional<ImRect> box;
        const ImDrawData& data = *ImGui::GetDrawData();
        for (int l = 0; l < data.CmdListsCount; ++l) {
            for (const ImDrawVert& vertex : data.CmdLists[l]->VtxBuffer) {
                if (vertex.col != accent) {
                    continue;
                }
                // The box starts at the first vertex found. A default ImRect would start at the
                // origin and stretch the box to the corner of the screen.
                if (!box) {
                    box = ImRect(vertex.pos, vertex.pos);
                }
                box->Add(vertex.pos);
            }
        }
        return box;
    }

  private:
    ImGuiContext* context_;
};

ImVec2 centre(const ImRect& rect) {
    return ImVec2((rect.Min.x + rect.Max.x) / 2.0f, (rect.Min.y + rect.Max.y) / 2.0f);
}

void expect_outlines(const ImRect& outline, const ImRect& rect, const std::string& name) {
    // The 1.5 px stroke runs along the edge, inside it by at most its width.
    EXPECT_NEAR(outline.Min.x, rect.Min.x, 1.0f) << name;
    EXPECT_NEAR(outline.Min.y, rect.Min.y, 1.0f) << name;
    EXPECT_NEAR(outline.Max.x, rect.Max.x, 1.0f) << name;
    EXPECT_NEAR(outline.Max.y, rect.Max.y, 1.0f) << name;
}

TEST(HoverOutline, EveryKindOfControlUnderTheMouseIsOutlinedInTheAccent) {
    std::string text = "text";
    std::string lines = "one\ntwo";
    bool checked = false;
    int number = 3;
    int choice = 0;
    const char* choices[] = {"one", "two"};
    // The values the controls edit live outside the lambdas, so both frames draw the same state.
    // The mouse only hovers and presses nothing, so they keep their values.
    const std::pair<const char*, std::function<void()>> controls[] = {
        {"button", [] { ImGui::Button("Save"); }},
        {"small button", [] { close_button(); }},
        {"check box", [&] { ImGui::Checkbox("Hidden network", &checked); }},
        {"radio button", [&] { ImGui::RadioButton("Dark", choice == 0); }},
        {"text field",
         [&] {
             ImGui::SetNextItemWidth(200.0f);
             ImGui::InputText("##field", &text);
         }},
        {"text area", [&] { ImGui::InputTextMultiline("##area", &lines, ImVec2(200, 80)); }},
        {"slider",
         [&] {
             ImGui::SetNextItemWidth(200.0f);
             ImGui::SliderInt("##size", &number, 0, 10);
         }},
        {"combo box",
         [&] {
             ImGui::SetNextItemWidth(200.0f);
             ImGui::Combo("##choice", &choice, choices, 2);
         }},
        {"selectable", [] { ImGui::Selectable("Entry", false, 0, ImVec2(200, 0)); }},
    };
    for (const auto& [name, control] : controls) {
        // A fresh context for each control, so that no hover state is carried over from the one
        // before.
        ControlWindow window;
        const ImRect rect = window.frame(control, ImVec2(-1.0f, -1.0f));
        // The slider is exempt because it may show the accent at rest. Its hovered box must still
        // equal its rectangle below, so accent parts inside it do no harm, while those parts alone
        // would not pass for an outline.
        EXPECT_FALSE(ControlWindow::accent_box() && std::string(name) != "slider")
            << name << " is outlined without the mouse";
        window.frame(control, centre(rect));
        const auto outline = ControlWindow::accent_box();
        ASSERT_TRUE(outline) << name;
        expect_outlines(*outline, rect, name);
    }
}

TEST(HoverOutline, SharedWidgetsAreOutlinedAndDisabledControlsAreNot) {
    std::string text;
    ControlWindow window;
    const auto field = [&] { text_field("Name", text, "hint"); };
    const ImRect rect = window.frame(field, ImVec2(-1.0f, -1.0f));
    window.frame(field, centre(rect));
    ASSERT_TRUE(ControlWindow::accent_box());
    expect_outlines(*ControlWindow::accent_box(), rect, "text_field");

    const auto disabled = [] {
        ImGui::BeginDisabled();
        ImGui::Button("Save");
        ImGui::EndDisabled();
    };
    // The disabled button replaces the field in the same window, and the mouse is first moved away
    // again to learn the new rectangle.
    const ImRect button = window.frame(disabled, ImVec2(-1.0f, -1.0f));
    window.frame(disabled, centre(button));
    EXPECT_FALSE(ControlWindow::accent_box());
}

TEST(Theme, NoColourStaysAtTheToolkitsBlue) {
    ControlWindow window;
    for (const bool dark : {true, false}) {
        apply_theme(dark);
        for (int i = 0; i < ImGuiCol_COUNT; ++i) {
            const ImVec4 c = ImGui::GetStyle().Colors[i];
            // Catches colours whose blue is strong and well above both other channels. The
            // toolkit's stock highlight (0.26, 0.59, 0.98) has a lead of 0.39 and fails; white and
            // greys have a lead of 0 and pass.
            EXPECT_FALSE(c.z > 0.45f && c.z - std::max(c.x, c.y) > 0.3f)
                << ImGui::GetStyleColorName(i) << (dark ? " (dark)" : " (light)");
        }
    }
}

}  // namespace
}  // namespace zemlitra
