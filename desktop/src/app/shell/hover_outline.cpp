#include "app/shell/hover_outline.hpp"

#include <imgui_internal.h>

#include "app/shell/theme.hpp"

// The toolkit's own function and the wrapper the linker puts in its place
// (--wrap): ImGui::ItemHoverable(const ImRect&, ImGuiID).
extern "C" bool __real__ZN5ImGui13ItemHoverableERK6ImRectj(const ImRect& bb, ImGuiID id);
extern "C" bool __wrap__ZN5ImGui13ItemHoverableERK6ImRectj(const ImRect& bb, ImGuiID id);

namespace zemlitra {

namespace {

// The item the toolkit last reported as hovered, with where to draw on it.
struct HoveredItem {
    const ImGuiContext* context = nullptr;
    int frame = -1;
    ImGuiID id = 0;
    ImRect rect;
    ImDrawList* draw_list = nullptr;
    ImVec4 clip;
    float rounding = 0.0f;
};

HoveredItem g_hovered;

// Controls placed in a window's content: not the title bar's buttons, the
// scroll bars or the resize grips, which are no items of their own. A
// multi-line text field is hovered from inside its own child window.
bool is_control(const ImGuiContext& g, const ImGuiWindow& window, ImGuiID id) {
    const bool item = g.LastItemData.ID == id || window.ChildId == id;
    return item && window.DC.NavLayerCurrent == ImGuiNavLayer_Main;
}

void note_hovered(const ImRect& rect, ImGuiID id) {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    ImGuiWindow& window = *g.CurrentWindow;
    if (id == 0 || !is_control(g, window, id)) {
        return;
    }
    const bool own_child = window.ChildId == id;
    ImDrawList& list = *window.DrawList;
    const ImRect clip =
        own_child ? window.OuterRectClipped : ImRect(list.GetClipRectMin(), list.GetClipRectMax());
    g_hovered = {&g,
                 g.FrameCount,
                 id,
                 rect,
                 &list,
                 ImVec4(clip.Min.x, clip.Min.y, clip.Max.x, clip.Max.y),
                 g.Style.FrameRounding};
}

void draw_outline(ImGuiContext* context, ImGuiContextHook*) {
    const ImGuiContext& g = *context;
    const HoveredItem& item = g_hovered;
    if (item.context != context || item.frame != g.FrameCount || item.id != g.HoveredId) {
        return;
    }
    ImDrawList& list = *item.draw_list;
    list.PushClipRect(ImVec2(item.clip.x, item.clip.y), ImVec2(item.clip.z, item.clip.w));
    list.AddRect(item.rect.Min, item.rect.Max, ImGui::ColorConvertFloat4ToU32(kAccent),
                 item.rounding, ImDrawFlags_None, kHoverOutlineWidth);
    list.PopClipRect();
}

}  // namespace

void install_hover_outline(ImGuiContext& context) {
    for (const ImGuiContextHook& hook : context.Hooks) {
        if (hook.Callback == &draw_outline) {
            return;
        }
    }
    ImGuiContextHook hook;
    hook.Type = ImGuiContextHookType_EndFramePre;
    hook.Callback = &draw_outline;
    ImGui::AddContextHook(&context, &hook);
}

}  // namespace zemlitra

extern "C" bool __wrap__ZN5ImGui13ItemHoverableERK6ImRectj(const ImRect& bb, ImGuiID id) {
    const bool hovered = __real__ZN5ImGui13ItemHoverableERK6ImRectj(bb, id);
    if (hovered) {
        zemlitra::note_hovered(bb, id);
    }
    return hovered;
}
