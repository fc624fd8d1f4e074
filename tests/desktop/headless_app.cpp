#include "desktop/headless_app.hpp"

#include <map>
#include <utility>

#include "zemlitra/unicode.hpp"

namespace zemlitra::testing {

namespace {

struct AtlasGlyph {
    ImWchar codepoint;
    ImVec2 far_uv;  // the bottom-right corner of its picture
};

// Every glyph of the atlas by the top-left corner of its picture.
std::map<std::pair<float, float>, AtlasGlyph> glyphs_by_uv() {
    std::map<std::pair<float, float>, AtlasGlyph> glyphs;
    for (ImFont* font : ImGui::GetIO().Fonts->Fonts) {
        for (const ImFontGlyph& glyph : font->Glyphs) {
            if (glyph.Visible) {
                glyphs.emplace(
                    std::pair(glyph.U0, glyph.V0),
                    AtlasGlyph{static_cast<ImWchar>(glyph.Codepoint), ImVec2(glyph.U1, glyph.V1)});
            }
        }
    }
    return glyphs;
}

// A glyph is a quad whose first corner has the top-left and whose third the
// bottom-right of its picture; other shapes have vertex counts of their own.
void read_back(const ImDrawData& data, std::string& text,
               std::vector<HeadlessApp::DrawnGlyph>& drawn) {
    const auto glyphs = glyphs_by_uv();
    text.clear();
    drawn.clear();
    for (int l = 0; l < data.CmdListsCount; ++l) {
        const ImDrawList& list = *data.CmdLists[l];
        for (int v = 0; v + 3 < list.VtxBuffer.Size;) {
            const ImDrawVert& corner = list.VtxBuffer[v];
            const ImDrawVert& far = list.VtxBuffer[v + 2];
            const auto found = glyphs.find({corner.uv.x, corner.uv.y});
            if (found == glyphs.end() || far.uv.x != found->second.far_uv.x ||
                far.uv.y != found->second.far_uv.y) {
                ++v;
                continue;
            }
            append_utf8(text, found->second.codepoint);
            drawn.push_back(
                {ImVec2((corner.pos.x + far.pos.x) / 2.0f, (corner.pos.y + far.pos.y) / 2.0f),
                 corner.col});
            v += 4;
        }
    }
}

}  // namespace

HeadlessApp::HeadlessApp(const std::filesystem::path& data_dir) : context_(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.DisplaySize = ImVec2(1180.0f, 780.0f);
    Fonts fonts = Fonts::load(*io.Fonts, 1.0f);
    io.FontDefault = fonts.get(FontFamily::Body, kBodySize);
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    app_ = create_app(AppContext{platform, textures, fonts, data_dir});
}

HeadlessApp::~HeadlessApp() {
    app_.reset();
    ImGui::DestroyContext(context_);
}

Frame HeadlessApp::frame_at(double now) {
    ImGuiIO& io = ImGui::GetIO();
    io.DeltaTime = static_cast<float>(std::max(1e-4, now - last_));
    last_ = now;
    ImGui::NewFrame();
    Frame frame;
    frame.now = now;
    frame.system_theme = platform.system_theme();
    update(*app_, frame);
    ImGui::Render();
    read_back(*ImGui::GetDrawData(), drawn_, glyphs_);
    return frame;
}

std::optional<HeadlessApp::DrawnGlyph> HeadlessApp::find_drawn(std::string_view text) const {
    const std::size_t at = drawn_.find(without_spaces(text));
    if (at == std::string::npos) {
        return std::nullopt;
    }
    return glyphs_[count_scalars(std::string_view(drawn_).substr(0, at))];
}

double HeadlessApp::click(ImVec2 point, double now) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = point;
    frame_at(now);
    io.MouseDown[0] = true;
    frame_at(now + 0.05);
    io.MouseDown[0] = false;
    frame_at(now + 0.1);
    return now + 0.1;
}

std::string without_spaces(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c != ' ') {
            out += c;
        }
    }
    return out;
}

}  // namespace zemlitra::testing
