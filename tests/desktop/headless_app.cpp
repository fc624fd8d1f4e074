#include "desktop/headless_app.hpp"

#include <map>
#include <utility>

#include "zemlitra/unicode.hpp"

namespace zemlitra::testing {

namespace {

// Every glyph of the atlas by the top-left corner of its picture.
std::map<std::pair<float, float>, ImWchar> glyphs_by_uv() {
    std::map<std::pair<float, float>, ImWchar> glyphs;
    for (ImFont* font : ImGui::GetIO().Fonts->Fonts) {
        for (const ImFontGlyph& glyph : font->Glyphs) {
            if (glyph.Visible) {
                glyphs.emplace(std::pair(glyph.U0, glyph.V0),
                               static_cast<ImWchar>(glyph.Codepoint));
            }
        }
    }
    return glyphs;
}

std::vector<DrawnGlyph> read_back(const ImDrawData& data) {
    const auto glyphs = glyphs_by_uv();
    std::vector<DrawnGlyph> drawn;
    for (int l = 0; l < data.CmdListsCount; ++l) {
        const ImDrawList& list = *data.CmdLists[l];
        for (int v = 0; v + 3 < list.VtxBuffer.Size; v += 4) {
            const ImVec2 uv = list.VtxBuffer[v].uv;
            if (auto found = glyphs.find({uv.x, uv.y}); found != glyphs.end()) {
                drawn.push_back({found->second, list.VtxBuffer[v].pos, list.VtxBuffer[v + 2].pos});
            }
        }
    }
    return drawn;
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
    glyphs_ = read_back(*ImGui::GetDrawData());
    drawn_.clear();
    for (const DrawnGlyph& glyph : glyphs_) {
        append_utf8(drawn_, glyph.codepoint);
    }
    return frame;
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
