/*
 * Follows the X11 drag messages to tell whether a drag is over the window. The constructor looks
 * up the message atoms and turns on SDL's window-system events; take then compares each client
 * message with those atoms and sets or clears the flag. Off X11 the atoms stay 0 and the flag
 * stays false.
 */
#include "drag_hover.hpp"

#include <SDL_syswm.h>

namespace zemlitra {

DragHover::DragHover(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo reads this version and fails when it is not filled in.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    Display* display = info.info.x11.display;
    enter_ = XInternAtom(display, "XdndEnter", False);
    position_ = XInternAtom(display, "XdndPosition", False);
    leave_ = XInternAtom(display, "XdndLeave", False);
    drop_ = XInternAtom(display, "XdndDrop", False);
    // SDL keeps these events off by default, and take would have nothing to read.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
#else
    (void)window;
#endif
}

bool DragHover::take(const SDL_SysWMmsg& message) {
    const bool before = hovering_;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (message.subsystem == SDL_SYSWM_X11 && message.msg.x11.event.type == ClientMessage &&
        enter_ != None) {
        const Atom type = message.msg.x11.event.xclient.message_type;
        if (type == enter_ || type == position_) {
            hovering_ = true;
        } else if (type == leave_ || type == drop_) {
            hovering_ = false;
        }
    }
#else
    (void)message;
#endif
    return hovering_ != before;
}

}  // namespace zemlitra
