#include "desktop/headless_app.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

#include "zemlitra/unicode.hpp"

namespace zemlitra::testing {

namespace {

constexpr double kInputStep = 0.01;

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

void read_back(const ImDrawData& data, std::string& text, std::vector<HeadlessApp::Glyph>& placed) {
    const auto glyphs = glyphs_by_uv();
    text.clear();
    placed.clear();
    for (int l = 0; l < data.CmdListsCount; ++l) {
        const ImDrawList& list = *data.CmdLists[l];
        for (int v = 0; v + 3 < list.VtxBuffer.Size; v += 4) {
            const ImVec2 uv = list.VtxBuffer[v].uv;
            if (auto found = glyphs.find({uv.x, uv.y}); found != glyphs.end()) {
                placed.push_back({text.size(), list.VtxBuffer[v].pos, list.VtxBuffer[v + 2].pos});
                append_utf8(text, found->second);
            }
        }
    }
}

void apply_input(const FrameInput& input) {
    ImGuiIO& io = ImGui::GetIO();
    std::fill(std::begin(io.KeysDown), std::end(io.KeysDown), false);
    for (const Key key : input.keys) {
        io.KeysDown[static_cast<int>(key)] = true;
    }
    io.KeyCtrl = input.ctrl;
    io.KeyShift = input.shift;
    io.MousePos = input.mouse.value_or(ImVec2(-FLT_MAX, -FLT_MAX));
    io.MouseDown[0] = input.mouse_down;
    for_each_scalar(input.typed, [&](const DecodedScalar& scalar, std::size_t) {
        io.AddInputCharacter(static_cast<unsigned>(scalar.scalar));
    });
}

}  // namespace

FrameInput key_press(std::vector<Key> keys, bool ctrl, bool shift) {
    FrameInput input;
    input.keys = std::move(keys);
    input.ctrl = ctrl;
    input.shift = shift;
    return input;
}

FrameInput files_dropped(std::vector<std::filesystem::path> files) {
    FrameInput input;
    input.dropped_files = std::move(files);
    return input;
}

FrameInput pointer_at(ImVec2 at, bool down) {
    FrameInput input;
    input.mouse = at;
    input.mouse_down = down;
    return input;
}

FrameInput typed(std::string text) {
    FrameInput input;
    input.typed = std::move(text);
    return input;
}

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

Frame HeadlessApp::frame_at(double now, const FrameInput& input) {
    ImGuiIO& io = ImGui::GetIO();
    io.DeltaTime = static_cast<float>(std::max(1e-4, now - last_));
    last_ = now;
    apply_input(input);
    ImGui::NewFrame();
    Frame frame;
    frame.now = now;
    frame.system_theme = platform.system_theme();
    frame.dropped_files = input.dropped_files;
    update(*app_, frame);
    ImGui::Render();
    read_back(*ImGui::GetDrawData(), drawn_, glyphs_);
    return frame;
}

double HeadlessApp::click(double now, ImVec2 at) {
    frame_at(now, pointer_at(at));
    frame_at(now + kInputStep, pointer_at(at, true));
    frame_at(now + 2 * kInputStep, pointer_at(at));
    return now + 2 * kInputStep;
}

double HeadlessApp::click_text(double now, std::string_view text, std::size_t occurrence) {
    const std::optional<ImVec2> at = text_centre(text, occurrence);
    EXPECT_TRUE(at) << "no '" << text << "' in " << drawn_;
    return at ? click(now, *at) : now;
}

double HeadlessApp::type(double now, std::string_view text) {
    for_each_scalar(text, [&](const DecodedScalar&, std::size_t pos) {
        now += kInputStep;
        const std::size_t length = decode_utf8(text, pos).length;
        frame_at(now, typed(std::string(text.substr(pos, length))));
    });
    return now;
}

bool HeadlessApp::shows(std::string_view text) const {
    return drawn_.find(without_spaces(text)) != std::string::npos;
}

std::size_t HeadlessApp::occurrences(std::string_view text) const {
    const std::string wanted = without_spaces(text);
    std::size_t count = 0;
    for (std::size_t at = drawn_.find(wanted); !wanted.empty() && at != std::string::npos;
         at = drawn_.find(wanted, at + wanted.size())) {
        ++count;
    }
    return count;
}

std::optional<ImVec2> HeadlessApp::text_centre(std::string_view text,
                                               std::size_t occurrence) const {
    const std::string wanted = without_spaces(text);
    std::size_t at = drawn_.find(wanted);
    for (std::size_t i = 0; i < occurrence && at != std::string::npos; ++i) {
        at = drawn_.find(wanted, at + wanted.size());
    }
    if (wanted.empty() || at == std::string::npos) {
        return std::nullopt;
    }
    const auto first = std::find_if(glyphs_.begin(), glyphs_.end(),
                                    [&](const Glyph& glyph) { return glyph.byte >= at; });
    const auto last = std::find_if(
        first, glyphs_.end(), [&](const Glyph& glyph) { return glyph.byte >= at + wanted.size(); });
    ImVec2 min(FLT_MAX, FLT_MAX);
    ImVec2 max(-FLT_MAX, -FLT_MAX);
    for (auto glyph = first; glyph != last; ++glyph) {
        min = ImVec2(std::min(min.x, glyph->min.x), std::min(min.y, glyph->min.y));
        max = ImVec2(std::max(max.x, glyph->max.x), std::max(max.y, glyph->max.y));
    }
    return ImVec2((min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f);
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
