/*
 * Runs the App in an ImGui context without a window, puts input straight into ImGuiIO and turns
 * the vertices of a frame back into text, glyphs and shapes. The input methods that run frames do
 * so through run_frame, which reloads the fonts if needed, updates the app, renders and reads the
 * result back. Text is found by searching the string of drawn characters and taking the glyph at
 * the same place in a parallel list. Times should grow from call to call, and input spread over
 * several frames runs the last one up to 0.1 s after the time given.
 */
#include "desktop/headless_app.hpp"

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

#include "app/shell/glyph_fallback.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra::testing {

namespace {

// The bottom-right corner is kept to tell a glyph's quad from a shape that merely starts at the
// same place in the atlas.
struct Glyph {
    ImWchar code_point;
    ImVec2 uv_max;
};

// Every glyph of the atlas by the top-left corner of its picture.
std::map<std::pair<float, float>, Glyph> glyphs_by_uv() {
    std::map<std::pair<float, float>, Glyph> glyphs;
    for (ImFont* font : ImGui::GetIO().Fonts->Fonts) {
        for (const ImFontGlyph& glyph : font->Glyphs) {
            // Glyphs without a picture, such as the space, put no vertices in the draw list and
            // could not be found there.
            if (glyph.Visible) {
                glyphs.emplace(
                    std::pair(glyph.U0, glyph.V0),
                    Glyph{static_cast<ImWchar>(glyph.Codepoint), ImVec2(glyph.U1, glyph.V1)});
            }
        }
    }
    return glyphs;
}

// What the command that draws a vertex says of it.
struct VertexCommand {
    ImVec4 clip;
    ImTextureID texture = nullptr;
};

// Gives one entry per vertex, found by walking the indices of the commands. A vertex that no
// command uses keeps the default entry, with a null texture.
std::vector<VertexCommand> vertex_commands(const ImDrawList& list) {
    std::vector<VertexCommand> commands(static_cast<std::size_t>(list.VtxBuffer.Size));
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
        for (unsigned i = 0; i < cmd.ElemCount; ++i) {
            // Indices count from the command's own vertex offset: index 3 in a command with offset
            // 65536 means vertex 65539. Without the offset, the later parts of a large list would
            // be credited to its first vertices.
            const std::size_t vertex =
                cmd.VtxOffset + list.IdxBuffer[static_cast<int>(cmd.IdxOffset + i)];
            if (vertex < commands.size()) {
                commands[vertex] = {cmd.ClipRect, cmd.TextureId};
            }
        }
    }
    return commands;
}

// Adds the vertex to the last shape when it goes on that shape's run.
void add_to_shapes(std::vector<DrawnShape>& shapes, const ImDrawVert& vertex, ImTextureID texture,
                   const char* window, bool continues) {
    // ImGui fades the edges of smoothed shapes with vertices of the same colour and zero alpha.
    // Leaving alpha out keeps them in one run with the rest.
    const ImU32 rgb = vertex.col & ~IM_COL32_A_MASK;
    if (continues && !shapes.empty() && shapes.back().rgb == rgb &&
        shapes.back().texture == texture && shapes.back().window == window) {
        DrawnShape& shape = shapes.back();
        shape.min =
            ImVec2(std::min(shape.min.x, vertex.pos.x), std::min(shape.min.y, vertex.pos.y));
        shape.max =
            ImVec2(std::max(shape.max.x, vertex.pos.x), std::max(shape.max.y, vertex.pos.y));
        return;
    }
    shapes.push_back({rgb, texture, vertex.pos, vertex.pos, window});
}

// Refers to the caller's buffers, which read_back clears and fills again, so it must not outlive
// them.
struct ReadBack {
    std::string& text;
    std::vector<DrawnGlyph>& glyphs;
    std::vector<DrawnShape>& shapes;
};

// A glyph is a quad of four vertices from its picture's top-left corner to
// its bottom-right one; shapes between glyphs may have any vertex count.
void read_back(const ImDrawData& data, const ReadBack& out) {
    const auto glyphs = glyphs_by_uv();
    out.text.clear();
    out.glyphs.clear();
    out.shapes.clear();
    for (int l = 0; l < data.CmdListsCount; ++l) {
        const ImDrawList& list = *data.CmdLists[l];
        const ImVector<ImDrawVert>& vertices = list.VtxBuffer;
        const std::vector<VertexCommand> commands = vertex_commands(list);
        // Starts anew for each list, so a shape does not run on from one list into the next.
        bool after_shape = false;
        // The step depends on what is found: four vertices for a glyph, one for a vertex of a
        // shape.
        for (int v = 0; v < vertices.Size;) {
            const ImVec2 uv = vertices[v].uv;
            const auto found = glyphs.find({uv.x, uv.y});
            // The size check comes first so that v + 2 is not read past the end. Exact comparison
            // of floats works because ImGui copies the atlas coordinates into the vertices
            // unchanged; a quad cut to other coordinates counts as a shape.
            const bool glyph = v + 3 < vertices.Size && found != glyphs.end() &&
                               vertices[v + 2].uv.x == found->second.uv_max.x &&
                               vertices[v + 2].uv.y == found->second.uv_max.y;
            const VertexCommand& command = commands[static_cast<std::size_t>(v)];
            if (!glyph) {
                add_to_shapes(out.shapes, vertices[v], command.texture, list._OwnerName,
                              after_shape);
                after_shape = true;
                ++v;
                continue;
            }
            append_utf8(out.text, found->second.code_point);
            out.glyphs.push_back({found->second.code_point, vertices[v].pos, vertices[v + 2].pos,
                                  vertices[v].col, command.clip, list._OwnerName});
            after_shape = false;
            v += 4;
        }
    }
}

// The place in KeysDown that the constructor maps to Enter and press_enter sets.
constexpr int kEnterKey = 1;
// The keys of text editing where the window's backend puts them.
constexpr std::pair<ImGuiKey, SDL_Scancode> kEditingKeys[] = {
    {ImGuiKey_Tab, SDL_SCANCODE_TAB}, {ImGuiKey_A, SDL_SCANCODE_A},
    {ImGuiKey_C, SDL_SCANCODE_C},     {ImGuiKey_V, SDL_SCANCODE_V},
    {ImGuiKey_X, SDL_SCANCODE_X},     {ImGuiKey_End, SDL_SCANCODE_END},
};

}  // namespace

// CreateContext makes the new context current only if there is none yet, so no other one may be
// current when this runs.
HeadlessApp::HeadlessApp(const std::filesystem::path& data_dir) : context_(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    // Without file names ImGui neither loads nor saves window layout, so one run cannot affect the
    // next.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.DisplaySize = ImVec2(1180.0f, 780.0f);
    // As the program's renderer: a window may draw more than 65536 vertices.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    Fonts fonts = load_fonts();
    io.KeyMap[ImGuiKey_Enter] = kEnterKey;
    for (const auto& [key, scancode] : kEditingKeys) {
        io.KeyMap[key] = scancode;
    }
    app_ = create_app(AppContext{platform, textures, fonts, data_dir});
}

HeadlessApp::~HeadlessApp() {
    // Left to the members' own destruction, the app would go after the context, which is destroyed
    // in this body.
    app_.reset();
    ImGui::DestroyContext(context_);
}

Frame HeadlessApp::frame_at(double now) {
    return run_frame(now, {});
}

Fonts HeadlessApp::load_fonts() {
    // Taken before the fonts are loaded, so that a change of the count from here on makes the next
    // frame load them again.
    glyphs_loaded_ = noted_count();
    Fonts fonts = load_context_fonts(1.0f);
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // Called for its side effect: it builds the atlas, which ImGui needs before a frame can start.
    // The pixels are not used.
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    return fonts;
}

Frame HeadlessApp::run_frame(double now, std::vector<std::filesystem::path> dropped) {
    // Has to come before NewFrame, as the atlas must not change during a frame.
    if (noted_count() != glyphs_loaded_) {
        app_->fonts = load_fonts();  // as the window does between frames
    }
    ImGuiIO& io = ImGui::GetIO();
    // ImGui needs a time step above zero, so a frame at the same time as the last one gets 0.0001
    // s. The first frame counts from 0: at 10 s its step is 10 s.
    io.DeltaTime = static_cast<float>(std::max(1e-4, now - last_));
    last_ = now;
    ImGui::NewFrame();
    Frame frame;
    frame.now = now;
    frame.system_theme = platform.system_theme();
    frame.dropped_files = std::move(dropped);
    frame.files_hovering = files_hovering;
    update(*app_, frame);
    ImGui::Render();
    // When this is off, the text, glyphs and shapes of the last frame read back stay as they were.
    if (read_back_text) {
        read_back(*ImGui::GetDrawData(), {drawn_, glyphs_, shapes_});
    }
    return frame;
}

std::optional<DrawnGlyph> HeadlessApp::first_glyph(std::string_view text,
                                                   std::size_t occurrence) const {
    // Spaces are not drawn, so "Open file" is searched as "Openfile". A match may therefore also
    // run across two texts drawn one after the other.
    const std::string wanted = without_spaces(text);
    std::size_t at = drawn_.find(wanted);
    for (; at != std::string::npos && occurrence > 0; --occurrence) {
        // Goes on one byte after the last match, so overlapping matches count: "aa" is in "aaa"
        // twice, at 0 and 1.
        at = drawn_.find(wanted, at + 1);
    }
    // An empty text would be found at 0 without standing for a glyph.
    if (at == std::string::npos || wanted.empty()) {
        return std::nullopt;
    }
    // The offset counts bytes and the list counts code points: in "éa" the "a" is at byte 2 but is
    // glyph 1.
    return glyphs_[count_scalars(std::string_view(drawn_).substr(0, at))];
}

std::optional<ImVec2> HeadlessApp::text_position(std::string_view text,
                                                 std::size_t occurrence) const {
    const auto glyph = first_glyph(text, occurrence);
    return glyph ? std::optional(glyph->min) : std::nullopt;
}

std::optional<ImU32> HeadlessApp::text_color(std::string_view text, std::size_t occurrence) const {
    const auto glyph = first_glyph(text, occurrence);
    return glyph ? std::optional(glyph->color) : std::nullopt;
}

void HeadlessApp::move_mouse(ImVec2 pos) {
    ImGui::GetIO().MousePos = pos;
}

void HeadlessApp::click(ImVec2 pos, double now) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = pos;
    // ImGui sees a click as a change between frames, so press and release need a frame each.
    io.MouseDown[0] = true;
    frame_at(now);
    io.MouseDown[0] = false;
    frame_at(now + 0.05);
}

void HeadlessApp::drag(ImVec2 from, ImVec2 to, double now) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = from;
    io.MouseDown[0] = true;
    frame_at(now);
    io.MousePos = to;
    frame_at(now + 0.05);
    io.MouseDown[0] = false;
    frame_at(now + 0.1);
}

bool HeadlessApp::click_text(std::string_view text, double now, std::size_t occurrence) {
    const auto at = text_position(text, occurrence);
    if (at) {
        // A little inside the first glyph's corner, so that the point does not lie on the edge.
        click(ImVec2(at->x + 2.0f, at->y + 4.0f), now);
    }
    return at.has_value();
}

void HeadlessApp::type(std::string_view text, double now) {
    // The copy adds the terminating zero that a string_view need not have.
    ImGui::GetIO().AddInputCharactersUTF8(std::string(text).c_str());
    frame_at(now);
}

void HeadlessApp::press_enter(double now) {
    ImGuiIO& io = ImGui::GetIO();
    io.KeysDown[kEnterKey] = true;
    frame_at(now);
    io.KeysDown[kEnterKey] = false;
    frame_at(now + 0.05);
}

void HeadlessApp::press_editing_key(ImGuiKey key, bool ctrl, double now) {
    ImGuiIO& io = ImGui::GetIO();
    io.KeyCtrl = ctrl;
    // The key must be Enter or one of kEditingKeys: ImGui sets unmapped entries to -1, which is no
    // valid index.
    io.KeysDown[io.KeyMap[key]] = true;
    frame_at(now);
    io.KeysDown[io.KeyMap[key]] = false;
    io.KeyCtrl = false;
    frame_at(now + 0.05);
}

void HeadlessApp::scroll(ImVec2 pos, float notches, double now) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = pos;
    // ImGui resets the wheel at the end of the frame, so nothing has to be undone here.
    io.MouseWheel = notches;
    frame_at(now);
}

Frame HeadlessApp::hold_keys(const std::vector<Key>& keys, bool ctrl, bool shift, double now) {
    ImGuiIO& io = ImGui::GetIO();
    // Also lets go of keys that other methods or an earlier call left down.
    std::fill(std::begin(io.KeysDown), std::end(io.KeysDown), false);
    for (const Key key : keys) {
        io.KeysDown[static_cast<int>(key)] = true;
    }
    io.KeyCtrl = ctrl;
    io.KeyShift = shift;
    return frame_at(now);
}

void HeadlessApp::press_keys(const std::vector<Key>& keys, bool ctrl, bool shift, double now) {
    hold_keys(keys, ctrl, shift, now);
    hold_keys({}, false, false, now + 0.05);
}

Frame HeadlessApp::drop_files(std::vector<std::filesystem::path> files, double now) {
    return run_frame(now, std::move(files));
}

std::string without_spaces(std::string_view text) {
    std::string out;
    for (char c : text) {
        // Working byte by byte is fine for UTF-8, where a space byte does not occur inside a
        // longer character. Tabs and no-break spaces stay.
        if (c != ' ') {
            out += c;
        }
    }
    return out;
}

}  // namespace zemlitra::testing
