#pragma once

// Whether files are being dragged over the window. SDL reports a drop only
// once it happens; on X11 the drag protocol's own client messages to the
// window tell when a drag comes in and when it leaves or drops. Elsewhere
// (Wayland) nothing tells, and files never count as hovering.

#include <SDL.h>

struct SDL_SysWMmsg;

namespace zemlitra {

class DragHover {
  public:
    // Asks SDL for the window system's own events.
    explicit DragHover(SDL_Window* window);

    // Takes one window-system event; true when it changed `hovering`.
    bool take(const SDL_SysWMmsg& message);
    bool hovering() const { return hovering_; }

  private:
    // The X11 atoms of the messages; none (0) off X11. The X headers stay
    // out of this header, their macros would clash with names elsewhere.
    unsigned long enter_ = 0;
    unsigned long position_ = 0;
    unsigned long leave_ = 0;
    unsigned long drop_ = 0;
    bool hovering_ = false;
};

}  // namespace zemlitra
