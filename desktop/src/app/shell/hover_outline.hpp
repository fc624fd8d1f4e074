#pragma once

// The accent outline around the control under the mouse, for every control
// of the toolkit and of the shared widgets, without anything at the call
// sites.
//
// The toolkit decides which item is hovered in one function that every
// standard control calls with its rectangle (ItemHoverable). The program is
// linked with that function wrapped (see desktop/CMakeLists.txt): the wrapper
// notes the rectangle, the window's draw list and its clip rectangle of the
// item that the toolkit reports as hovered, and a hook at the end of each
// frame draws the outline there once all items are drawn.

#include <imgui.h>

namespace zemlitra {

inline constexpr float kHoverOutlineWidth = 1.5f;

// Installs the end-of-frame hook in the context once; later calls do nothing.
void install_hover_outline(ImGuiContext& context);

}  // namespace zemlitra
