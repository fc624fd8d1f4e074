/*
 * Scans every text passed to the two wrapped drawing calls for scalars whose glyph the font lacks,
 * records them per font, then hands the call on unchanged. The records sit in a map keyed by the
 * toolkit's context; the first access for a context creates its entry and registers the hook that
 * erases it at shutdown. Drawing and the two accessors share that entry, so they need a current
 * context.
 */
#include "app/shell/glyph_fallback.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

// The toolkit's two text-drawing functions and the wrappers the linker puts
// in their place (--wrap): ImDrawList::AddText with and without a font.
extern "C" {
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

struct Noted {
    NotedScalars by_font;
    std::size_t count = 0;
    std::unordered_set<std::uint64_t> seen;  // font place << 32 | scalar
};

// What each context noted, until it shuts down.
std::unordered_map<const ImGuiContext*, Noted>& noted_by_context() {
    static std::unordered_map<const ImGuiContext*, Noted> noted;
    return noted;
}

void forget_context(ImGuiContext* context, ImGuiContextHook*) {
    noted_by_context().erase(context);
}

// try_emplace inserts only when the context has no entry, so the shutdown hook is added once per
// entry. Without the hook, a later context allocated at the same address would inherit stale
// notes. The returned reference survives rehashing of the map, but not the erase at shutdown.
Noted& noted() {
    ImGuiContext* context = ImGui::GetCurrentContext();
    const auto [entry, added] = noted_by_context().try_emplace(context);
    if (added) {
        ImGuiContextHook hook;
        hook.Type = ImGuiContextHookType_Shutdown;
        hook.Callback = &forget_context;
        ImGui::AddContextHook(context, &hook);
    }
    return entry->second;
}

void note(const ImFont& font, char32_t scalar) {
    const ImVector<ImFont*>& fonts = font.ContainerAtlas->Fonts;
    const auto place =
        static_cast<std::size_t>(std::find(fonts.begin(), fonts.end(), &font) - fonts.begin());
    // std::find gives the end for a font that is not in its atlas's list, so the place equals Size
    // and nothing is noted.
    if (place >= static_cast<std::size_t>(fonts.Size)) {
        return;
    }
    Noted& state = noted();
    // Grows but never shrinks: with one slot present, a note for place 3 makes four slots and
    // leaves 1 and 2 empty.
    state.by_font.resize(std::max(state.by_font.size(), place + 1));
    std::vector<char32_t>& font_notes = state.by_font[place];
    // The limit is tested first, so a scalar refused by a full list is neither marked as seen nor
    // counted. Place 2 with scalar 0x416 gives the key 0x200000416.
    if (font_notes.size() < kMaxNotedPerFont &&
        state.seen.insert(std::uint64_t{place} << 32 | scalar).second) {
        font_notes.push_back(scalar);
        ++state.count;
    }
}

// ASCII is always loaded: only longer sequences are looked at.
void note_missing(const ImFont* font, const char* begin, const char* end) {
    if (font == nullptr || begin == nullptr) {
        return;
    }
    if (end == nullptr) {
        end = begin + std::strlen(begin);
    }
    for (const char* at = begin; at < end;) {
        if (static_cast<unsigned char>(*at) < 0x80) {
            ++at;
            continue;
        }
        unsigned int scalar = 0;
        at += ImTextCharFromUtf8(&scalar, at, end);
        // FindGlyph would return the font's fallback glyph here and hide that the scalar is
        // missing.
        if (font->FindGlyphNoFallback(static_cast<ImWchar>(scalar)) == nullptr) {
            note(*font, scalar);
        }
    }
}

}  // namespace

const NotedScalars& noted_scalars() {
    return noted().by_font;
}

// The total runs over the fonts, so one scalar missing in two fonts counts twice.
std::size_t noted_count() {
    return noted().count;
}

}  // namespace zemlitra

extern "C" void __wrap__ZN10ImDrawList7AddTextEPK6ImFontfRK6ImVec2jPKcS7_fPK6ImVec4(
    ImDrawList* list, const ImFont* font, float size, const ImVec2& pos, ImU32 col,
    const char* begin, const char* end, float wrap_width, const ImVec4* clip) {
    // A null font means the draw list's current font to the toolkit, so the lookup resolves it the
    // same way while the call itself still passes the null.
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
