/*
 * Watches the text drawn through the toolkit and remembers the scalars whose font has no glyph for
 * them. Both wrappers check the text with `note_missing` and then pass the call on unchanged, so
 * drawing goes on as before. What they find gathers in one shared Noted, which `noted_scalars` and
 * `take_new_scalars` read.
 */
#include "app/glyph_fallback.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <cstring>
#include <unordered_set>
#include <utility>

// The toolkit's two text-drawing functions and the wrappers the linker puts
// in their place (--wrap): ImDrawList::AddText with and without a font.
extern "C" {
// The linker matches these by their mangled names, which spell out the parameter types. If the
// toolkit changes a signature, the names here must change with it, in the `--wrap` options too.
void __real__ZN10ImDrawList7AddTextEPK6ImFontfRK6ImVec2jPKcS7_fPK6ImVec4(
    ImDrawList* list, const ImFont* font, float size, const ImVec2& pos, ImU32 col,
    const char* begin, const char* end, float wrap_width, const ImVec4* clip);
void __wrap__ZN10ImDrawList7AddTextEPK6ImFontfRK6ImVec2jPKcS7_fPK6ImVec4(
    ImDrawList* list, const ImFont* font, float size, const ImVec2& pos, ImU32 col,
    const char* begin, const char* end, float wrap_width, const ImVec4* clip);
void __real__ZN10ImDrawList7AddTextERK6ImVec2jPKcS4_(ImDrawList* list, const ImVec2& pos, ImU32 col,
                                                     const char* begin, const char* end);
void __wrap__ZN10ImDrawList7AddTextERK6ImVec2jPKcS4_(ImDrawList* list, const ImVec2& pos, ImU32 col,
                                                     const char* begin, const char* end);
}

namespace zemlitra {

namespace {

// The vector keeps the order of first sight and the set keeps duplicates out, so both hold the
// same scalars. `fresh` tells that one was added since it was last asked.
struct Noted {
    std::vector<char32_t> in_order;
    std::unordered_set<char32_t> set;
    bool fresh = false;
};

Noted& noted() {
    static Noted instance;
    return instance;
}

// ASCII is always loaded: only longer sequences are looked at.
void note_missing(const ImFont* font, const char* begin, const char* end) {
    if (font == nullptr || begin == nullptr) {
        return;
    }
    if (end == nullptr) {
        end = begin + std::strlen(begin);
    }
    Noted& state = noted();
    for (const char* at = begin; at < end;) {
        if (static_cast<unsigned char>(*at) < 0x80) {
            ++at;
            continue;
        }
        unsigned int scalar = 0;
        // Moves on by the number of bytes the decoder used.
        at += ImTextCharFromUtf8(&scalar, at, end);
        // The plain lookup would return the fallback glyph and hide the gap. The insert succeeds
        // only the first time, so a scalar that stays without a glyph does not raise `fresh` again
        // each frame.
        if (font->FindGlyphNoFallback(static_cast<ImWchar>(scalar)) == nullptr &&
            state.set.insert(scalar).second) {
            state.in_order.push_back(scalar);
            state.fresh = true;
        }
    }
}

}  // namespace

const std::vector<char32_t>& noted_scalars() {
    return noted().in_order;
}

bool take_new_scalars() {
    // Reads and clears the flag in one step; the noted scalars themselves stay.
    return std::exchange(noted().fresh, false);
}

}  // namespace zemlitra

extern "C" void __wrap__ZN10ImDrawList7AddTextEPK6ImFontfRK6ImVec2jPKcS7_fPK6ImVec4(
    ImDrawList* list, const ImFont* font, float size, const ImVec2& pos, ImU32 col,
    const char* begin, const char* end, float wrap_width, const ImVec4* clip) {
    // A null font stands for the current font of the draw list, so that one is checked. The null
    // itself is passed on as it came.
    zemlitra::note_missing(font != nullptr ? font : list->_Data->Font, begin, end);
    __real__ZN10ImDrawList7AddTextEPK6ImFontfRK6ImVec2jPKcS7_fPK6ImVec4(
        list, font, size, pos, col, begin, end, wrap_width, clip);
}

extern "C" void __wrap__ZN10ImDrawList7AddTextERK6ImVec2jPKcS4_(ImDrawList* list, const ImVec2& pos,
                                                                ImU32 col, const char* begin,
                                                                const char* end) {
    zemlitra::note_missing(list->_Data->Font, begin, end);
    __real__ZN10ImDrawList7AddTextERK6ImVec2jPKcS4_(list, pos, col, begin, end);
}
