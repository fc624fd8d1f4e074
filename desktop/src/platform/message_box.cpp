/*
 * Puts up the warning through SDL's simple message box with no parent window.
 */
#include "platform/message_box.hpp"

#include <SDL.h>

namespace zemlitra {

void show_warning_box(const char* title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title, text.c_str(), nullptr);
}

}  // namespace zemlitra
