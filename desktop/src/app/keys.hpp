#pragma once

// The keys of the keyboard shortcuts, by their index in ImGui's KeysDown: the
// window's backend stores SDL scancodes there.

#include <SDL_scancode.h>

namespace zemlitra {

enum class Key : int {
    Num1 = SDL_SCANCODE_1,
    Num2 = SDL_SCANCODE_2,
    Num3 = SDL_SCANCODE_3,
    Num4 = SDL_SCANCODE_4,
    Num5 = SDL_SCANCODE_5,
    F1 = SDL_SCANCODE_F1,
    S = SDL_SCANCODE_S,
    C = SDL_SCANCODE_C,
    D = SDL_SCANCODE_D,
    P = SDL_SCANCODE_P,
    O = SDL_SCANCODE_O,
};

}  // namespace zemlitra
